// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader meets it, through what Qt's accessibility
// layer answers: where the new answer goes, the finder's field keeping the
// focus, the labels of the drop-downs, the level of a system line, a text
// that is no number, the explanation of the answer, the links reached by the
// keyboard, the menu entries' names and how often the listing's text
// changes. The events a screen reader hears are checked on a real AT-SPI bus
// by tests/app/screen_reader_test.py.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <functional>
#include <string>
#include <vector>

#include "app/finder.h"
#include "platform/search_popup.h"
#include "window_fixture.h"

namespace {

// Qt 6.4 sends accessibility events only while a platform's accessibility is
// switched on, which the offscreen platform's cannot be through Qt's public
// interface; these tests read what a screen reader would query, and the
// events themselves are checked on a real AT-SPI bus by the script above.
class AccessibilityTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        form_->NumberALEdit->Widget()->setFocus();
        Settle();
    }

    /// Lets the work an action left for later run.
    static void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    static std::string Description(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)
            ->text(QAccessible::Description)
            .toStdString();
    }
    /// The description a screen reader reads on the list's current line.
    static std::string LineDescription(QListWidget* list) {
        QAccessibleInterface* line =
            QAccessible::queryAccessibleInterface(list)->child(list->currentRow());
        return line != nullptr ? line->text(QAccessible::Description).toStdString() : "(no line)";
    }
};

TEST_F(AccessibilityTest, TheNewAnswerIsSaidWhereTheUserIsAndOnlyThere) {
    QWidget* category = form_->CategoriesALComboBox->Widget();
    QWidget* check = form_->ShowHTMLCheckBox->Widget();
    QListWidget* output = List(form_->OutputALListBox);
    const struct {
        const char* step;
        QWidget* focus;
        std::function<void()> act;
    } steps[] = {
        {"a digit typed", Number(), [&] { QTest::keyClicks(Number(), "5"); }},
        {"Backspace", Number(), [&] { QTest::keyClick(Number(), Qt::Key_Backspace); }},
        {"swap from the number field", Number(),
         [&] { QTest::keyClick(Number(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"Down on the category", category, [&] { QTest::keyClick(category, Qt::Key_Down); }},
        {"Show subcategories", check, [&] { QTest::keyClick(check, Qt::Key_Space); }},
        {"Down in the output list", output, [&] { QTest::keyClick(output, Qt::Key_Down); }},
        {"Up in the output list", output, [&] { QTest::keyClick(output, Qt::Key_Up); }},
    };
    QWidget* before = Number();
    std::string before_answer = Answer();
    for (const auto& s : steps) {
        s.focus->setFocus(Qt::TabFocusReason);
        s.act();
        Settle();
        EXPECT_NE(Answer(), before_answer) << s.step;
        before_answer = Answer();
        EXPECT_EQ(s.focus == output ? LineDescription(output) : Description(s.focus), Answer())
            << s.step;
        // The control that carried the last answer gives it back.
        if (before != s.focus) {
            EXPECT_NE(Description(before), Answer()) << s.step;
        }
        before = s.focus;
    }
    // The line left by Up no longer carries it either.
    EXPECT_EQ(output->item(output->currentRow() + 1)->data(Qt::AccessibleDescriptionRole),
              QVariant());
    // The number field's own hint comes back once the answer has moved on.
    EXPECT_EQ(Description(Number()), Number()->toolTip().toStdString());
    // Unfocused controls never carry it.
    for (QWidget* w : {form_->FormatALComboBox->Widget(), form_->AllALMemo->Widget(),
                       static_cast<QWidget*>(List(form_->InputALListBox))})
        EXPECT_NE(Description(w), Answer());
}

TEST_F(AccessibilityTest, TheAnswerLineKeepsItsExplanationAsItsDescription) {
    QWidget* answer = form_->AnswerALEdit->Widget();
    answer->setFocus(Qt::TabFocusReason);
    const std::string before = form_->AnswerHint();
    QTest::keyClick(answer, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    EXPECT_NE(form_->AnswerHint(), before);
    EXPECT_EQ(Description(answer), form_->AnswerHint());
    EXPECT_NE(form_->AnswerHint().find('\n'), std::string::npos);  // both ways
}

// The field keeps the focus while the list follows the typing, and the
// line Return would choose is the field's description. A match applied
// leaves the focus where it was, which then carries the new answer.
TEST_F(AccessibilityTest, TheFinderKeepsTheFocusAndSaysTheLineReturnWouldChoose) {
    QTest::keyClick(Number(), Qt::Key_F, Qt::ControlModifier);
    TSearchPopup& popup = form_->Finder()->Popup();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(popup.Widget())
                  ->text(QAccessible::Name)
                  .toStdString(),
              "Finder");
    auto current = [&] { return popup.Lines()[static_cast<std::size_t>(popup.CurrentLine())]; };
    for (const char c : std::string("mile")) {
        QTest::keyClicks(popup.Field(), QString(QChar(c)));
        EXPECT_EQ(QApplication::focusWidget(), popup.Field());
        EXPECT_EQ(Description(popup.Field()), current());
    }
    QTest::keyClick(popup.Field(), Qt::Key_Down);
    EXPECT_EQ(popup.CurrentLine(), 1);
    EXPECT_EQ(Description(popup.Field()), current());
    QTest::keyClick(popup.Field(), Qt::Key_Return);
    Settle();
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(form_->Widget()->focusWidget(), Number());
    EXPECT_EQ(Description(Number()), Answer());
}

// A text in which the finder finds nothing gets one greyed line that says
// why, heard as the field's description; Return on it does nothing.
TEST_F(AccessibilityTest, TheFinderSaysWhyItFindsNothing) {
    QTest::keyClick(Number(), Qt::Key_F, Qt::ControlModifier);
    TSearchPopup& popup = form_->Finder()->Popup();
    const std::string answer = Answer();
    for (const char* text : {"xyzzy", "qqq to www"}) {
        SCOPED_TRACE(text);
        popup.Field()->selectAll();
        QTest::keyClicks(popup.Field(), text);
        ASSERT_EQ(popup.Lines().size(), 1u);
        const std::string note = popup.Lines().front();
        EXPECT_EQ(note.rfind("Nothing reads as \"" + std::string(text) + "\".", 0), 0u) << note;
        EXPECT_NE(note.find("10 mi to km"), std::string::npos) << note;
        EXPECT_EQ(popup.List()->item(0)->flags(), Qt::NoItemFlags);  // greyed, not offered
        EXPECT_EQ(popup.CurrentLine(), -1);
        EXPECT_EQ(Description(popup.Field()), note);
        QTest::keyClick(popup.Field(), Qt::Key_Return);
        EXPECT_TRUE(popup.IsOpen());
    }
    // The next text that reads takes the note back.
    popup.Field()->selectAll();
    QTest::keyClicks(popup.Field(), "mile");
    EXPECT_EQ(Description(popup.Field()), popup.Lines().front());
    EXPECT_EQ(Answer(), answer);
}

TEST_F(AccessibilityTest, EveryDropDownIsLabelledAndTheMarkBeforeTheAnswerIsNamed) {
    const struct {
        TALComboBox* box;
        const char* label;
    } boxes[] = {
        {form_->CategoriesALComboBox, "Category"},
        {form_->DensityALComboBox, "Substance"},
        {form_->FormatALComboBox, "Format:"},
        {form_->PrecisionALComboBox, "Decimal precision:"},
    };
    for (const auto& b : boxes) {
        const auto labels =
            QAccessible::queryAccessibleInterface(b.box->Widget())->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << b.label;
        EXPECT_EQ(labels.front().first->text(QAccessible::Name).toStdString(), b.label);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form_->Label1->Widget())
                  ->text(QAccessible::Name)
                  .toStdString(),
              "converts to");
}

TEST_F(AccessibilityTest, ASystemLineSaysItsCategory) {
    QWidget* check = form_->ShowHTMLCheckBox->Widget();
    check->setFocus(Qt::TabFocusReason);
    QTest::keyClick(check, Qt::Key_Space);
    auto* category = static_cast<QComboBox*>(form_->CategoriesALComboBox->Widget());
    int system = -1;
    for (int i = 0; i < category->count() && system < 0; ++i)
        if (category->itemText(i).startsWith(' ')) system = i;
    ASSERT_GT(system, 0);
    const std::string spoken =
        category->itemData(system, Qt::AccessibleTextRole).toString().toStdString();
    const std::string shown = category->itemText(system).trimmed().toStdString();
    const std::string parent = category->itemText(system - 1).toStdString();
    EXPECT_EQ(spoken, shown + ", system in " + parent);
    EXPECT_FALSE(category->itemData(system - 1, Qt::AccessibleTextRole).isValid());

    // Down from the category line onto its first system, on the closed drop-down.
    category->setFocus(Qt::TabFocusReason);
    ChooseLine(category, system - 1);
    category->setFocus(Qt::TabFocusReason);
    QTest::keyClick(category, Qt::Key_Down);
    Settle();
    EXPECT_EQ(category->currentIndex(), system);
    EXPECT_EQ(Description(category), spoken + ". " + Answer());
}

TEST_F(AccessibilityTest, ATextThatIsNoNumberIsSaidToBeOne) {
    Number()->setText("abc");
    Settle();
    EXPECT_EQ(Description(Number()), "Not a number: the answer is still that of the last number");
    Number()->selectAll();
    QTest::keyClicks(Number(), "3");
    Settle();
    EXPECT_EQ(Description(Number()), Answer());
    EXPECT_EQ(Answer().rfind("3 ", 0), 0u) << Answer();
}

TEST_F(AccessibilityTest, TheLogoAndTheAboutBoxsLinksAreReachedAndOpenedByTheKeyboard) {
    std::vector<std::string> opened;
    SetShellExecuteHook([&](const ShellCall& call) { opened.push_back(call.file); });
    QWidget* logo = form_->LogoImage->Widget();
    // Last in the window's order, after the design's own controls.
    form_->OutputALListBox->Widget()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->OutputALListBox->Widget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), logo);
    QTest::keyClick(logo, Qt::Key_Return);
    QTest::keyClick(logo, Qt::Key_Space);
    ASSERT_EQ(opened.size(), 2u);

    about_->Show();
    QApplication::setActiveWindow(about_->Widget());
    QWidget* site = about_->SiteLabel->Widget();
    QWidget* mail = about_->Label3->Widget();
    about_->Widget()->setFocus();
    QTest::keyClick(about_->Widget(), Qt::Key_Tab);
    const bool site_first = QApplication::focusWidget() == site;
    EXPECT_TRUE(site_first);
    QTest::keyClick(site, Qt::Key_Return);
    QTest::keyClick(site, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), mail);
    QTest::keyClick(mail, Qt::Key_Space);
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[2], about_->SiteLabel->Caption());
    EXPECT_EQ(opened[3], about_->Label3->Caption());
    about_->Widget()->hide();
}

TEST_F(AccessibilityTest, MenuEntriesAreNamedByTheirCaptionAndShowTheirKeys) {
    form_->OpenFinder();
    QLineEdit* finder = form_->Finder()->Popup().Field();
    QTest::keyClicks(finder, "mile");
    finder->selectAll();
    for (QWidget* widget : {form_->AnswerALEdit->Widget(), form_->AllALMemo->Widget(),
                            form_->InputALListBox->Widget(), static_cast<QWidget*>(finder)}) {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
        QMenu* menu = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m != nullptr && m->isVisible()) menu = m;
        ASSERT_NE(menu, nullptr);
        QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(entries, nullptr);
        ASSERT_GT(entries->childCount(), 0);
        for (int i = 0; i < entries->childCount(); ++i) {
            const QString name = entries->child(i)->text(QAccessible::Name);
            EXPECT_FALSE(name.contains('\t')) << name.toStdString();
        }
        int with_keys = 0;
        for (QAction* action : menu->actions())
            if (!action->shortcut().isEmpty()) ++with_keys;
        EXPECT_GE(with_keys, 2) << widget->metaObject()->className();
        menu->close();
    }
}

// Every change of the listing's text goes whole to a screen reader: a
// keystroke takes the old text out and puts the new one in, once each.
TEST_F(AccessibilityTest, AKeystrokeReplacesTheListingsTextOnce) {
    int changes = 0;
    QObject::connect(form_->AllALMemo->Editor()->document(), &QTextDocument::contentsChange,
                     [&](int, int, int) { ++changes; });
    QTest::keyClicks(Number(), "7");
    Settle();
    EXPECT_LE(changes, 2);
    EXPECT_EQ(form_->AllALMemo->Editor()->toPlainText().toStdString().rfind("17 ", 0), 0u);
}

}  // namespace
