// The main window as a desktop treats it: close requests, Return in every
// control, a listing readable at the default size, readable drop-down
// highlights, visible focus, resizing, the drawn details, the number field's
// menu and its cue for a text that is no number.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <set>

#include "window_fixture.h"

namespace {

class WindowTest : public WindowFixture {
protected:
    QComboBox* Combo(TALComboBox* c) { return static_cast<QComboBox*>(c->Widget()); }

    /// Presses Return in `widget`; true when the About box opened (it is
    /// closed again at once).
    bool ReturnOpensAbout(QWidget* widget) {
        bool opened = false;
        QObject guard;  // the check must not outlive this call
        QTimer::singleShot(0, &guard, [&] {
            if (about_->Widget()->isVisible()) {
                opened = true;
                about_->Widget()->close();
            }
        });
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, Qt::Key_Return);
        QApplication::processEvents();
        return opened;
    }
};

// Pixels of `image` within `area` whose colour is `colour`.
int CountColour(const QImage& image, const QRect& area, QColor colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb()) ++n;
    return n;
}

TEST_F(WindowTest, CloseRequestsEndTheLoopWithStatusZeroAndEscapeDoesNot) {
    QWidget* window = form_->Widget();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());

    // QWindow::close is the path of the window manager's close request
    // (title bar button, Alt+F4, WM_DELETE_WINDOW).
    bool timed_out = false;
    QTimer::singleShot(0, [&] { window->windowHandle()->close(); });
    QTimer watchdog;  // dies with the test, unlike a single shot
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timed_out = true;
        QApplication::exit(99);
    });
    watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timed_out);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowTest, ReturnOpensTheAboutBoxFromTheAboutButtonOnly) {
    TControl* others[] = {form_->CategoriesALComboBox, form_->ShowHTMLCheckBox,
                          form_->FormatALComboBox,     form_->NumberALEdit,
                          form_->AnswerALEdit,         form_->InputALListBox,
                          form_->OutputALListBox,      form_->AllALMemo};
    for (TControl* control : others)
        EXPECT_FALSE(ReturnOpensAbout(control->Widget()))
            << control->Widget()->accessibleName().toStdString();
    form_->DensityALComboBox->SetEnabled(true);
    form_->PrecisionALComboBox->SetEnabled(true);
    EXPECT_FALSE(ReturnOpensAbout(form_->DensityALComboBox->Widget()));
    EXPECT_FALSE(ReturnOpensAbout(form_->PrecisionALComboBox->Widget()));
    EXPECT_FALSE(static_cast<QPushButton*>(form_->AboutALButton->Widget())->isDefault());
    EXPECT_TRUE(ReturnOpensAbout(form_->AboutALButton->Widget()));
    EXPECT_EQ(form_->AnswerALEdit->Text(), "1 atomic mass unit = 1.10702582E-25 baht (tical)");
}

// The widest values: 15 digits, a sign and a four-digit exponent.
TEST_F(WindowTest, EveryListingLineFitsTheMemoInAutoAndScientific) {
    QPlainTextEdit* memo = form_->AllALMemo->Editor();
    const QFontMetricsF metrics(memo->font());
    // Room for a line: the viewport less the document's margins on both sides.
    const qreal room = memo->viewport()->width() - 2 * memo->document()->documentMargin();
    for (int format : {0, 1}) {
        if (format != form_->FormatALComboBox->ItemIndex())
            ChooseLine(Combo(form_->FormatALComboBox), format);
        for (int line = 0; line < form_->CategoriesALComboBox->Count(); ++line) {
            ChooseLine(Combo(form_->CategoriesALComboBox), line);
            for (const char* number : {"1", "-1.23456789012345e-4000", "-9.87654321098765e4000",
                                       "-0.00123456789012345"}) {
                form_->NumberALEdit->SetText(number);
                std::size_t widest = 0;
                for (const std::string& l : form_->AllALMemo->Lines()) {
                    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(l)), room)
                        << form_->CategoriesALComboBox->Line(line) << ": " << l;
                    widest = std::max(widest, l.size());
                }
                EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0)
                    << form_->CategoriesALComboBox->Line(line) << " " << number << ", " << widest
                    << " characters";
            }
        }
    }
}

// No value the formats write is that wide today; a longer line must still be
// reachable.
TEST_F(WindowTest, LinesWiderThanTheMemoKeepAHorizontalScrollBar) {
    form_->AllALMemo->Add(std::string(100, '8'));
    EXPECT_GT(form_->AllALMemo->Editor()->horizontalScrollBar()->maximum(), 0);
}

TEST_F(WindowTest, TheDropDownHighlightIsReadable) {
    QComboBox* box = Combo(form_->CategoriesALComboBox);
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex row = view->model()->index(3, 0);
    view->setCurrentIndex(row);
    QApplication::processEvents();
    const QImage image = view->viewport()->grab().toImage();
    const QRect rect = view->visualRect(row).adjusted(1, 1, -1, -1);
    const QColor background = image.pixelColor(rect.right() - 2, rect.center().y());
    const QColor highlight("#9896B3");
    EXPECT_LE(std::abs(background.red() - highlight.red()) +
                  std::abs(background.green() - highlight.green()) +
                  std::abs(background.blue() - highlight.blue()),
              6)
        << background.name().toStdString();
    int text_pixels = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (std::abs(image.pixelColor(x, y).lightness() - background.lightness()) > 60)
                ++text_pixels;
    EXPECT_GT(text_pixels, 20);
    box->hidePopup();
}

// A drop-down's list is made when it first drops down; it must still show
// its lines in the box's font, on every part, not in the application's.
TEST_F(WindowTest, ADropDownListShowsTheBoxsFont) {
    form_->DensityALComboBox->SetEnabled(true);
    form_->PrecisionALComboBox->SetEnabled(true);
    for (TALComboBox* control : {form_->CategoriesALComboBox, form_->DensityALComboBox,
                                 form_->FormatALComboBox, form_->PrecisionALComboBox}) {
        QComboBox* box = Combo(control);
        SCOPED_TRACE(box->accessibleName().toStdString());
        ASSERT_NE(box->font(), QApplication::font());
        box->showPopup();
        QWidget* popup = box->view()->window();
        ASSERT_NE(popup, form_->Widget());
        EXPECT_EQ(popup->font(), box->font());
        for (QWidget* part : popup->findChildren<QWidget*>())
            EXPECT_EQ(part->font(), box->font()) << part->metaObject()->className();
        box->hidePopup();
    }
}

TEST_F(WindowTest, EveryControlThatTakesTheFocusShowsIt) {
    form_->DensityALComboBox->SetEnabled(true);
    form_->PrecisionALComboBox->SetEnabled(true);
    TControl* controls[] = {
        form_->CategoriesALComboBox, form_->ShowHTMLCheckBox,    form_->DensityALComboBox,
        form_->FormatALComboBox,     form_->PrecisionALComboBox, form_->NumberALEdit,
        form_->AnswerALEdit,         form_->AllALMemo,           form_->AboutALButton,
        form_->InputALListBox,       form_->OutputALListBox};
    QWidget* elsewhere = form_->LogoImage->Widget();
    elsewhere->setFocusPolicy(Qt::StrongFocus);
    for (TControl* control : controls) {
        QWidget* w = control->Widget();
        ASSERT_NE(w->focusPolicy() & Qt::TabFocus, 0) << w->accessibleName().toStdString();
        elsewhere->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage without = w->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(w->hasFocus()) << w->accessibleName().toStdString();
        EXPECT_NE(w->grab().toImage(), without) << w->accessibleName().toStdString();
    }
}

TEST_F(WindowTest, ResizingKeepsThePanelFillingTheWindowAndTheControlsInPlace) {
    QWidget* window = form_->Widget();
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    for (const QSize size : {QSize(1200, 760), QSize(700, 400), QSize(924, 508)}) {
        window->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(form_->MainAdvPanel->Widget()->geometry(), window->rect());
        EXPECT_EQ(form_->RightAdvPanel->Widget()->geometry(), QRect(550, 11, 365, 490));
        EXPECT_EQ(form_->AllALMemo->Widget()->geometry(), QRect(10, 33, 345, 445));
    }
}

TEST_F(WindowTest, ArrowsTickScrollButtonsAndTheAboutGlyphAreDrawn) {
    // The drop-down arrow narrows row by row, as an arrow does.
    const QImage combo = form_->CategoriesALComboBox->Widget()->grab().toImage();
    std::set<int> widths;
    for (int y = 0; y < combo.height(); ++y) {
        const int w = CountColour(combo, QRect(combo.width() - 17, y, 17, 1), QColor("#4D8561"));
        if (w > 0) widths.insert(w);
    }
    EXPECT_GE(widths.size(), 4u);

    QWidget* box = form_->ShowHTMLCheckBox->Widget();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    ASSERT_TRUE(form_->ShowHTMLCheckBox->Checked());
    const QImage checked = box->grab().toImage();
    EXPECT_GT(CountColour(checked, QRect(0, 0, 18, checked.height()), QColor("#12E517")), 15);

    // Both ends of the listing's vertical scroll bar carry an arrow button.
    QScrollBar* bar = form_->AllALMemo->Editor()->verticalScrollBar();
    const QImage scroll = bar->grab().toImage();
    EXPECT_GT(CountColour(scroll, QRect(0, 0, scroll.width(), 12), QColor("#8C8AA8")), 8);
    EXPECT_GT(
        CountColour(scroll, QRect(0, scroll.height() - 12, scroll.width(), 12), QColor("#8C8AA8")),
        8);

    EXPECT_FALSE(static_cast<QPushButton*>(form_->AboutALButton->Widget())->icon().isNull());
}

QMenu* OpenContextMenu(QWidget* widget) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu != nullptr && menu->isVisible()) return menu;
    return nullptr;
}

TEST_F(WindowTest, TheNumberFieldsMenuPromisesNoShortcutsAndItsEntriesWork) {
    QLineEdit* number = form_->NumberALEdit->LineEdit();
    QGuiApplication::clipboard()->setText("2");
    QMenu* menu = OpenContextMenu(number);
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        EXPECT_FALSE(action->text().contains('\t')) << action->text().toStdString();
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
        if (action->text().remove('&') == "Paste") paste = action;
    }
    ASSERT_NE(paste, nullptr);
    number->selectAll();
    paste->trigger();
    menu->close();
    EXPECT_EQ(form_->AnswerALEdit->Text(), "2 atomic mass unit = 2.21405164E-25 baht (tical)");
}

TEST_F(WindowTest, ATextThatIsNoNumberIsMarkedUntilItReads) {
    QLineEdit* number = form_->NumberALEdit->LineEdit();
    const QImage plain = number->grab().toImage();
    QGuiApplication::clipboard()->setText("1,5");
    number->selectAll();
    number->paste();
    EXPECT_TRUE(form_->NumberALEdit->Warning());
    EXPECT_NE(number->grab().toImage(), plain);
    EXPECT_EQ(form_->AnswerALEdit->Text(), "1 atomic mass unit = 1.10702582E-25 baht (tical)");

    QTest::keyClick(number, Qt::Key_End);
    QTest::keyClick(number, Qt::Key_Backspace);
    QTest::keyClick(number, Qt::Key_Backspace);
    EXPECT_FALSE(form_->NumberALEdit->Warning());  // "1" reads again
    QTest::keyClick(number, Qt::Key_Backspace);
    EXPECT_FALSE(form_->NumberALEdit->Warning());  // an empty field is being retyped

    number->setText("abc");
    ASSERT_TRUE(form_->NumberALEdit->Warning());
    ChooseLine(Combo(form_->CategoriesALComboBox), 0);  // the reset number reads
    EXPECT_FALSE(form_->NumberALEdit->Warning());
}

}  // namespace
