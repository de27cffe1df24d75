// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a desktop treats it: close requests, Return in every
// control, a listing readable at the default size, readable drop-down
// highlights, visible focus, resizing, the drawn details, the number field's
// menu and its cue for a text that is no number, the wheel over the
// drop-downs, and every text readable under a dark desktop palette.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "app/finder.h"
#include "platform/look.h"
#include "platform/search_popup.h"
#include "window_fixture.h"

namespace {

class WindowTest : public WindowFixture {
protected:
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

double Luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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
    EXPECT_EQ(form_->AnswerALEdit->Text(), "1 atomic mass unit = 1.1070260444E-25 baht (tical)");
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

// The chosen line of every drop-down: the deep violet, white text on it at
// 4.5:1 or more, measured on the list as it is painted.
TEST_F(WindowTest, TheDropDownHighlightIsReadable) {
    form_->DensityALComboBox->SetEnabled(true);
    form_->PrecisionALComboBox->SetEnabled(true);
    for (TALComboBox* control : {form_->CategoriesALComboBox, form_->DensityALComboBox,
                                 form_->FormatALComboBox, form_->PrecisionALComboBox}) {
        QComboBox* box = Combo(control);
        SCOPED_TRACE(box->accessibleName().toStdString());
        box->showPopup();
        QAbstractItemView* view = box->view();
        const QModelIndex row = view->model()->index(std::min(3, box->count() - 1), 0);
        view->setCurrentIndex(row);
        QApplication::processEvents();
        const QImage image = view->viewport()->grab().toImage();
        const QRect rect = view->visualRect(row).adjusted(1, 1, -1, -1);
        const QColor background = image.pixelColor(rect.right() - 2, rect.center().y());
        const QColor chosen(kDeepViolet);
        EXPECT_LE(std::abs(background.red() - chosen.red()) +
                      std::abs(background.green() - chosen.green()) +
                      std::abs(background.blue() - chosen.blue()),
                  6)
            << background.name().toStdString();
        double best = 1;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                best = std::max(best, Contrast(image.pixelColor(x, y), background));
        EXPECT_GE(best, 4.5);
        box->hidePopup();
    }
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

// At the designed size every control stands at its designed place; a larger
// window gives its extra room to the two unit lists and the listing, and
// nothing else grows or overlaps.
TEST_F(WindowTest, ALargerWindowGivesItsRoomToTheListsAndTheListing) {
    QWidget* window = form_->Widget();
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    struct Place {
        TControl* control;
        QRect designed;
    };
    const std::vector<Place> places = {
        {form_->LeftAdvPanel, QRect(10, 10, 530, 100)},
        {form_->AdvPanel2, QRect(10, 120, 530, 290)},
        {form_->MenuAdvPanel, QRect(10, 420, 530, 80)},
        {form_->RightAdvPanel, QRect(550, 11, 365, 490)},
        {form_->InputALListBox, QRect(10, 32, 251, 249)},
        {form_->OutputALListBox, QRect(274, 32, 245, 249)},
        {form_->AllALMemo, QRect(10, 33, 345, 445)},
        {form_->AboutALButton, QRect(465, 55, 58, 20)},
        {form_->CategoriesALComboBox, QRect(8, 10, 303, 21)},
        {form_->NumberALEdit, QRect(10, 70, 56, 19)},
        {form_->AnswerALEdit, QRect(90, 70, 432, 19)},
        {form_->LogoImage, QRect(70, 17, 340, 51)},
    };
    auto at = [](TControl* c) { return c->Widget()->geometry(); };
    auto in_window = [window](TControl* c) {
        QWidget* w = c->Widget();
        return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    };
    const QSize designed(924, 508);
    for (const QSize size : {designed, QSize(1200, 760), designed}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        window->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(window->size(), size);
        EXPECT_EQ(form_->MainAdvPanel->Widget()->geometry(), window->rect());
        if (size == designed) {
            for (const Place& p : places)
                EXPECT_EQ(at(p.control), p.designed)
                    << p.control->Widget()->objectName().toStdString();
            continue;
        }
        const int wider = size.width() - designed.width();
        const int taller = size.height() - designed.height();
        // Every pixel of the extra room goes to a list or to the listing.
        const QRect input = at(form_->InputALListBox), output = at(form_->OutputALListBox);
        const QRect memo = at(form_->AllALMemo);
        EXPECT_EQ(input.height(), 249 + taller);
        EXPECT_EQ(output.height(), 249 + taller);
        EXPECT_EQ(memo.height(), 445 + taller);
        EXPECT_EQ(input.width() - 251 + output.width() - 245 + memo.width() - 345, wider);
        EXPECT_GT(input.width(), 251);
        EXPECT_GT(output.width(), 245);
        EXPECT_GT(memo.width(), 345);
        // The selectors, the number, the answer and the logo (the table's
        // last four) keep their places and sizes.
        for (std::size_t i = places.size() - 4; i < places.size(); ++i)
            EXPECT_EQ(at(places[i].control), places[i].designed);
        // The panels stay inside the window and apart; the About button
        // inside its panel.
        const std::vector<TControl*> panels = {form_->LeftAdvPanel, form_->AdvPanel2,
                                               form_->MenuAdvPanel, form_->RightAdvPanel};
        for (TControl* a : panels) {
            EXPECT_TRUE(window->rect().contains(in_window(a)));
            for (TControl* b : panels)
                EXPECT_TRUE(a == b || !in_window(a).intersects(in_window(b)));
        }
        EXPECT_TRUE(in_window(form_->MenuAdvPanel).contains(in_window(form_->AboutALButton)));
        EXPECT_TRUE(in_window(form_->AdvPanel2).contains(in_window(form_->OutputALListBox)));
        EXPECT_TRUE(in_window(form_->RightAdvPanel).contains(in_window(form_->AllALMemo)));
    }
    // Smaller than the designed client size would cut the panels off.
    EXPECT_EQ(window->minimumSize(), designed);
    for (const QSize size : {QSize(400, 300), QSize(700, 600), QSize(1000, 400)}) {
        window->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(window->size(), size.expandedTo(designed));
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
    EXPECT_EQ(form_->AnswerALEdit->Text(), "2 atomic mass unit = 2.2140520888E-25 baht (tical)");
}

TEST_F(WindowTest, ATextThatIsNoNumberIsMarkedUntilItReads) {
    QLineEdit* number = form_->NumberALEdit->LineEdit();
    const QImage plain = number->grab().toImage();
    QGuiApplication::clipboard()->setText("1,5");
    number->selectAll();
    number->paste();
    EXPECT_TRUE(form_->NumberALEdit->Warning());
    EXPECT_NE(number->grab().toImage(), plain);
    EXPECT_EQ(form_->AnswerALEdit->Text(), "1 atomic mass unit = 1.1070260444E-25 baht (tical)");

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

// A key the number field drops is said at once, beside the field, with what
// the field takes and where the rest can be typed; the field's text and the
// window's layout stay as they are.
TEST_F(WindowTest, AKeyTheNumberFieldDropsIsExplainedBesideIt) {
    QWidget* window = form_->Widget();
    QLineEdit* number = Number();
    // The window's controls and panels, as laid out (their inner parts, a
    // scroll bar, come and go with the listing's lines).
    std::vector<std::pair<QWidget*, QRect>> layout;
    for (TControl* c : std::initializer_list<TControl*>{form_->LeftAdvPanel,
                                                        form_->AdvPanel2,
                                                        form_->MenuAdvPanel,
                                                        form_->RightAdvPanel,
                                                        form_->CategoriesALComboBox,
                                                        form_->ShowHTMLCheckBox,
                                                        form_->DensityALComboBox,
                                                        form_->FormatLabel,
                                                        form_->FormatALComboBox,
                                                        form_->PrecisionLabel,
                                                        form_->PrecisionALComboBox,
                                                        form_->NumberALEdit,
                                                        form_->Label1,
                                                        form_->AnswerALEdit,
                                                        form_->CategoryHTMLabel,
                                                        form_->InputALListBox,
                                                        form_->OutputALListBox,
                                                        form_->LogoImage,
                                                        form_->AboutALButton,
                                                        form_->CategoryHTMLabel2,
                                                        form_->AllALMemo})
        layout.emplace_back(c->Widget(), c->Widget()->geometry());
    struct Case {
        const char* typed;  // after "12"
        const char* says;
    };
    const Case cases[] = {
        {"-", "A sign is not taken"},  {"e", "An exponent is not taken"},
        {",", "A comma is not taken"}, {"x", "\"x\" is not taken"},
        {".5.", "its point already"},  {"\u00E9", "That character is not taken"},
    };
    // Digits, and control keys the field drops, say nothing.
    number->setFocus(Qt::TabFocusReason);
    number->selectAll();
    QTest::keyClicks(number, "12");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(form_->NumberALEdit->Cue(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        number->setFocus(Qt::TabFocusReason);
        number->selectAll();
        QTest::keyClicks(number, "12");
        const QString typed = QString::fromUtf8(c.typed);
        if (typed.at(0).unicode() < 0x80) {
            QTest::keyClicks(number, typed);
        } else {  // a key QTest cannot name, as a keyboard layout sends it
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, typed);
            QApplication::sendEvent(number, &press);
        }
        const std::string kept = std::string("12") + (std::string(c.typed) == ".5." ? ".5" : "");
        EXPECT_EQ(number->text().toStdString(), kept);
        QLabel* cue = form_->NumberALEdit->Cue();
        ASSERT_NE(cue, nullptr);
        ASSERT_TRUE(cue->isVisible());
        const std::string text = cue->text().toStdString();
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        for (const char* part :
             {"digits and one decimal point", "Ctrl+F", "\"-40 F\"", "\"1e5 m\""})
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        // Just under the field, whole inside the window, over no part of the field.
        const QRect field(number->mapTo(window, QPoint(0, 0)), number->size());
        EXPECT_TRUE(window->rect().contains(cue->geometry()));
        EXPECT_FALSE(cue->geometry().intersects(field));
        EXPECT_LE(cue->geometry().top() - field.bottom(), 4);
        // Its text fits it, on one line or wrapped.
        EXPECT_TRUE(cue->wordWrap() ? cue->height() >= cue->heightForWidth(cue->width())
                                    : cue->width() >= cue->sizeHint().width());
        // Said to a screen reader where the user is.
        QApplication::processEvents();
        EXPECT_EQ(number->accessibleDescription().toStdString(), text);
    }
    for (const auto& [w, geometry] : layout)
        EXPECT_EQ(w->geometry(), geometry) << w->objectName().toStdString();
    // The cue speaks of the field: it goes when the focus does.
    QTest::keyClick(number, Qt::Key_Tab);
    EXPECT_FALSE(form_->NumberALEdit->Cue()->isVisible());
    // A pasted text is not typed: the field's own warning speaks for it.
    QGuiApplication::clipboard()->setText("-5");
    number->selectAll();
    number->paste();
    EXPECT_FALSE(form_->NumberALEdit->Cue()->isVisible());
}

// The About box at its designed font shows every label at its designed place;
// at any larger font (the desktop's, or the labels' own) no two labels
// overlap, each label holds its whole text, and the box holds every label.
TEST_F(WindowTest, TheAboutBoxsLabelsFitAnyFontSize) {
    auto labels = [](TAboutBox& box) {
        return std::vector<QLabel*>{box.ProductName->Label(),  box.Version->Label(),
                                    box.VersionLabel->Label(), box.CopyrightLabel->Label(),
                                    box.SiteLabel->Label(),    box.Label3->Label()};
    };
    auto expect_fit = [&](TAboutBox& box) {
        box.Widget()->show();
        QApplication::processEvents();
        const std::vector<QLabel*> all = labels(box);
        for (QLabel* a : all) {
            SCOPED_TRACE(a->text().toStdString());
            const QFontMetrics metrics(a->font());
            EXPECT_GE(a->width(), metrics.horizontalAdvance(a->text()));
            EXPECT_GE(a->height(), metrics.height());
            EXPECT_TRUE(box.Widget()->rect().contains(a->geometry()));
            for (QLabel* b : all)
                EXPECT_TRUE(a == b || !a->geometry().intersects(b->geometry()))
                    << "over " << b->text().toStdString();
        }
        box.Widget()->hide();
    };
    const std::vector<QPoint> designed = {{157, 20}, {157, 40}, {206, 40},
                                          {157, 60}, {156, 79}, {156, 99}};
    expect_fit(*about_);
    for (std::size_t i = 0; i < designed.size(); ++i)
        EXPECT_EQ(labels(*about_)[i]->pos(), designed[i]) << i;
    EXPECT_EQ(about_->Widget()->size(), QSize(448, 148));

    // A large desktop font.
    const QFont saved = QApplication::font();
    QFont large = saved;
    large.setPixelSize(22);
    QApplication::setFont(large);
    {
        TAboutBox box;
        expect_fit(box);
    }
    QApplication::setFont(saved);
    // Labels in a larger face than designed.
    QFont big(kPanelFontFamily);
    big.setPixelSize(26);
    for (QLabel* l : labels(*about_)) l->setFont(big);
    expect_fit(*about_);
    EXPECT_GT(about_->VersionLabel->Widget()->x(), 206);
    EXPECT_GT(about_->Widget()->width(), 448);
}

// A wheel turned over a drop-down changes it only when it has the focus:
// scrolling over the window must not change the category on the way.
TEST_F(WindowTest, TheWheelChangesOnlyAFocusedDropDown) {
    QWidget* window = form_->Widget();
    auto wheel = [&](TALComboBox* control, int steps) {
        QWidget* box = control->Widget();
        const QPoint at = box->mapTo(window, box->rect().center());
        QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Through the window, which finds the control under the pointer.
        QApplication::sendEvent(window->windowHandle(), &event);
        QApplication::processEvents();
    };
    const std::string answer = form_->AnswerALEdit->Text();
    for (TALComboBox* control : {form_->CategoriesALComboBox, form_->FormatALComboBox}) {
        SCOPED_TRACE(control->Widget()->accessibleName().toStdString());
        // A wheel gives a drop-down no focus, so it cannot take it and then change.
        EXPECT_NE(control->Widget()->focusPolicy(), Qt::WheelFocus);
        form_->NumberALEdit->Widget()->setFocus();
        const int line = control->ItemIndex();
        wheel(control, 1);
        wheel(control, -1);
        wheel(control, 1);
        EXPECT_EQ(control->ItemIndex(), line);
        EXPECT_EQ(form_->AnswerALEdit->Text(), answer);
        EXPECT_TRUE(form_->NumberALEdit->Widget()->hasFocus());
    }
    // Focused, the wheel moves the category, as the user's pick does.
    form_->CategoriesALComboBox->Widget()->setFocus();
    wheel(form_->CategoriesALComboBox, 1);
    EXPECT_EQ(form_->CategoriesALComboBox->ItemIndex(), 9);
    const std::optional<ConversionState> state = ControlsState(*form_);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(form_->AnswerALEdit->Text(), Convert(*state)->answer);
}

// The colours of KDE's Breeze Dark, as Qt's KDE platform theme hands them to
// the application: near-white text on near-black.
QPalette DarkDesktopPalette() {
    QPalette p;
    const QColor text("#FCFCFC"), inactive("#A1A9B1"), disabled("#6E7175");
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, QColor("#2A2E32"));
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, QColor("#1B1E20"));
        p.setColor(group, QPalette::AlternateBase, QColor("#232629"));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, QColor("#31363B"));
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Highlight, QColor("#3DAEE9"));
        p.setColor(group, QPalette::HighlightedText, text);
        p.setColor(group, QPalette::PlaceholderText, inactive);
        p.setColor(group, QPalette::ToolTipBase, QColor("#31363B"));
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::Link, QColor("#1D99F3"));
    }
    p.setColor(QPalette::Disabled, QPalette::Window, QColor("#2A2E32"));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor("#1B1E20"));
    p.setColor(QPalette::Disabled, QPalette::Button, QColor("#31363B"));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

struct TextSample {
    QColor background;  // the area's most common colour
    QColor text;        // its pixel that stands out most against that
    double contrast;
};

// The text in `area` of `image` against its own background.
TextSample SampleText(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts)
        if (n > most) {
            most = n;
            background = rgb;
        }
    TextSample sample{QColor(background), QColor(background), 1};
    for (const auto& [rgb, n] : counts)
        if (const double c = Contrast(QColor(rgb), sample.background); c > sample.contrast) {
            sample.contrast = c;
            sample.text = QColor(rgb);
        }
    return sample;
}

// The window, its About box and the finder on a light and on a dark desktop
// palette: every background the program fixes comes with its text colour.
class DesktopPaletteTest : public WindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        if (GetParam()) QApplication::setPalette(DarkDesktopPalette());
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setPalette(saved_);
    }

    /// `widget`'s place in `shot` of its window, less `inset` on each side.
    static QRect Place(QWidget* widget, int inset = 2) {
        return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size())
            .adjusted(inset, inset, -inset, -inset);
    }
    /// Line `row` of a list, in its window.
    static QRect Row(QListWidget* list, int row) {
        const QRect r = list->visualItemRect(list->item(row));
        return QRect(list->viewport()->mapTo(list->window(), r.topLeft()), r.size());
    }

    /// Each text in `areas` of `window` reaches `minimum` against its own background.
    static void ExpectReadable(QWidget* window,
                               const std::vector<std::pair<const char*, QRect>>& areas,
                               double minimum) {
        const QImage shot = window->grab().toImage();
        for (const auto& [name, area] : areas) {
            const TextSample s = SampleText(shot, area);
            EXPECT_GE(s.contrast, minimum) << name << ": " << s.text.name().toStdString() << " on "
                                           << s.background.name().toStdString();
        }
    }

    QPalette saved_;
};

TEST_P(DesktopPaletteTest, EveryTextOfTheWindowReadsAgainstItsOwnBackground) {
    QWidget* window = form_->Widget();
    auto* input = static_cast<QListWidget*>(form_->InputALListBox->Widget());
    auto* output = static_cast<QListWidget*>(form_->OutputALListBox->Widget());
    auto* memo = form_->AllALMemo->Editor();
    auto combo_text = [](TALComboBox* c) { return Place(c->Widget()).adjusted(0, 0, -18, 0); };
    auto check_text = [](QWidget* box) { return Place(box).adjusted(18, 0, 0, 0); };
    form_->NumberALEdit->Widget()->setFocus();
    form_->NumberALEdit->LineEdit()->selectAll();  // selected text has its own colours
    QApplication::processEvents();
    const std::vector<std::pair<const char*, QRect>> window_texts = {
        {"category", combo_text(form_->CategoriesALComboBox)},
        {"subcategories box", check_text(form_->ShowHTMLCheckBox->Widget())},
        {"format label", Place(form_->FormatLabel->Widget(), 0)},
        {"format", combo_text(form_->FormatALComboBox)},
        {"precision label", Place(form_->PrecisionLabel->Widget(), 0)},
        {"number, selected", Place(form_->NumberALEdit->Widget())},
        {"answer", Place(form_->AnswerALEdit->Widget())},
        {"heading", Place(form_->CategoryHTMLabel->Widget(), 0)},
        {"listing heading", Place(form_->CategoryHTMLabel2->Widget(), 0)},
        {"input list line", Row(input, 3)},
        {"output list line", Row(output, 4)},
        {"listing", QRect(memo->viewport()->mapTo(window, QPoint(0, 0)), QSize(300, 120))},
        {"about button", Place(form_->AboutALButton->Widget())},
    };
    ExpectReadable(window, window_texts, 4.5);
    // A number that does not read: the field turns pink, its text stays dark.
    QGuiApplication::clipboard()->setText("1,5");
    form_->NumberALEdit->LineEdit()->selectAll();
    form_->NumberALEdit->LineEdit()->paste();
    ASSERT_TRUE(form_->NumberALEdit->Warning());
    ExpectReadable(window, {{"number, no number", Place(form_->NumberALEdit->Widget())}}, 4.5);

    // Disabled selectors keep the window's grey: muted on purpose, yet far
    // from the desktop's near-white (1.1:1 on cream).
    ExpectReadable(window,
                   {{"substance, disabled", combo_text(form_->DensityALComboBox)},
                    {"precision, disabled", combo_text(form_->PrecisionALComboBox)}},
                   2.5);
    QComboBox* categories = Combo(form_->CategoriesALComboBox);
    ChooseLine(categories, categories->findText("Cooking"));  // the substance is on
    ChooseLine(Combo(form_->FormatALComboBox), 2);            // Fixed: the precision is on
    ExpectReadable(window,
                   {{"substance", combo_text(form_->DensityALComboBox)},
                    {"precision", combo_text(form_->PrecisionALComboBox)}},
                   4.5);

    // The designed colours stay what they are, whatever the desktop's: the
    // "X", and the chosen line of both lists (white on the deep violet, less
    // the edges' smoothing).
    const QImage shot = window->grab().toImage();
    EXPECT_EQ(SampleText(shot, Place(form_->Label1->Widget(), 0)).text, QColor("#B6CAEA"));
    for (QListWidget* list : {input, output}) {
        const TextSample selected = SampleText(shot, Row(list, list->currentRow()));
        EXPECT_EQ(selected.background, QColor(kDeepViolet)) << list->accessibleName().toStdString();
        EXPECT_GE(selected.text.lightness(), 240) << selected.text.name().toStdString();
        EXPECT_GE(selected.contrast, 4.5) << list->accessibleName().toStdString();
    }

    // The cue for a key the number field drops.
    form_->NumberALEdit->Widget()->setFocus();
    QTest::keyClick(form_->NumberALEdit->Widget(), Qt::Key_Minus);
    ASSERT_NE(form_->NumberALEdit->Cue(), nullptr);
    ExpectReadable(window, {{"cue", form_->NumberALEdit->Cue()->geometry().adjusted(2, 2, -2, -2)}},
                   4.5);

    // The About box fixes its background, so its texts too.
    QWidget* about = about_->Widget();
    ExpectReadable(about,
                   {{"product", Place(about_->ProductName->Widget(), 0)},
                    {"version", Place(about_->Version->Widget(), 0)},
                    {"version number", Place(about_->VersionLabel->Widget(), 0)},
                    {"copyright", Place(about_->CopyrightLabel->Widget(), 0)},
                    {"site", Place(about_->SiteLabel->Widget(), 0)},
                    {"mail", Place(about_->Label3->Widget(), 0)}},
                   4.5);
}

TEST_P(DesktopPaletteTest, EveryTextOfTheFinderReadsAgainstItsOwnBackground) {
    form_->NumberALEdit->Widget()->setFocus();
    QTest::keyClick(form_->NumberALEdit->Widget(), Qt::Key_F, Qt::ControlModifier);
    TSearchPopup& popup = form_->Finder()->Popup();
    QLineEdit* field = popup.Field();
    QListWidget* list = popup.List();
    ASSERT_TRUE(popup.IsOpen());
    QWidget* frame = popup.Widget();
    auto in_frame = [frame](QWidget* w, const QRect& r) {
        return QRect(w->mapTo(frame, r.topLeft()), r.size());
    };
    auto line = [&](int row) {
        return in_frame(list->viewport(), list->visualItemRect(list->item(row)));
    };
    // The key list and the placeholder, while the text is empty.
    ASSERT_GE(list->count(), 3);
    ExpectReadable(frame,
                   // right of the caret, which stands at the start
                   {{"placeholder", in_frame(field, field->rect().adjusted(8, 3, -3, -3))},
                    {"key line 0", line(0)},
                    {"key line 2", line(2)}},
                   4.5);
    // Results: the chosen line, another, the typed text; a refusal's note.
    QTest::keyClicks(field, "rice");
    ExpectReadable(frame,
                   {{"chosen line", line(0)},
                    {"other line", line(1)},
                    {"typed text", in_frame(field, field->rect().adjusted(3, 3, -3, -3))}},
                   4.5);
    field->selectAll();
    QTest::keyClicks(field, "10 foo to km");
    ExpectReadable(frame, {{"refusal", line(0)}}, 4.5);
    // What a copy says.
    field->selectAll();
    QTest::keyClicks(field, "10 mi to km");
    QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_NE(popup.Note(), nullptr);
    ASSERT_TRUE(popup.Note()->isVisible());
    ExpectReadable(popup.Note(), {{"copied note", popup.Note()->rect().adjusted(2, 2, -2, -2)}},
                   4.5);
}

INSTANTIATE_TEST_SUITE_P(Palettes, DesktopPaletteTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Dark" : "Light"; });

}  // namespace
