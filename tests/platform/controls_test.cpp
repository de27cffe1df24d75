// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

#include "gui_support.h"
#include "platform/application.h"
#include "platform/exception.h"

namespace {

class ControlsTest : public testing::Test {
protected:
    void SetUp() override {
        g_error_reports.clear();
        window_.resize(400, 300);
        window_.show();
    }
    QWidget window_;
};

TEST_F(ControlsTest, ComboBoxRaisesOnChangeForTheUsersChoiceOnly) {
    TALComboBox box(&window_);
    box.SetBounds(0, 0, 200, 21);
    int changes = 0;
    box.OnChange = [&](TObject*) { ++changes; };
    box.AddLines({"a", "b", "c"});
    box.SetItemIndex(2);
    box.Clear();
    box.AddLines({"a", "b", "c"});
    EXPECT_EQ(changes, 0);
    ChooseLine(static_cast<QComboBox*>(box.Widget()), 1);
    EXPECT_EQ(box.ItemIndex(), 1);
    EXPECT_EQ(changes, 1);
    ChooseLine(static_cast<QComboBox*>(box.Widget()), 1);  // the line already shown
    EXPECT_EQ(changes, 1);
    box.Widget()->setFocus();
    QTest::keyClick(box.Widget(), Qt::Key_Down);
    EXPECT_EQ(box.ItemIndex(), 2);
    EXPECT_EQ(changes, 2);
}

// The box keeps track of the line the program set, so that the user's pick is
// measured against the line on show, not against an older one.
TEST_F(ControlsTest, ComboBoxAfterAProgramSetLineRaisesOnceForAnotherPick) {
    const struct {
        const char* label;
        int set;   // by the program, after the user's first pick of line 0
        int pick;  // by the user
        int changes;
        // clang-format off
    } cases[] = {
        {"BackToTheUsersLine",   2, 0, 1},
        {"ToAThirdLine",         2, 1, 1},
        {"TheLineTheProgramSet", 2, 2, 0},
        {"ProgramClearsThenSet", -1, 0, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TALComboBox box(&window_);
        box.SetBounds(0, 0, 200, 21);
        box.AddLines({"a", "b", "c"});
        auto* widget = static_cast<QComboBox*>(box.Widget());
        ChooseLine(widget, 1);
        ChooseLine(widget, 0);
        int changes = 0;
        box.OnChange = [&](TObject*) { ++changes; };
        if (c.set >= 0) {
            box.SetItemIndex(c.set);
        } else {
            box.Clear();
            box.AddLines({"a", "b", "c"});
            box.SetItemIndex(2);
        }
        ChooseLine(widget, c.pick);
        EXPECT_EQ(box.ItemIndex(), c.pick);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(ControlsTest, ListBoxRaisesOnClickForMouseAndKeyboardButNotForTheProgram) {
    TALListBox list(&window_);
    list.SetBounds(0, 0, 200, 200);
    int clicks = 0;
    list.OnClick = [&](TObject*) { ++clicks; };
    list.AddLines({"one", "two", "three"});
    list.SetItemIndex(0);
    EXPECT_EQ(clicks, 0);
    ClickRow(static_cast<QListWidget*>(list.Widget()), 2);
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(list.Widget(), Qt::Key_Up);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(clicks, 2);
    list.Clear();
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(clicks, 2);
    EXPECT_THROW(list.SetItemIndex(0), Exception);  // past the last line
    list.AddLines({"a", "b"});
    list.SetItemIndex(1);
    list.SetItemIndex(-1);  // no line current, as after an error
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_THROW(list.SetItemIndex(-2), Exception);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, EditRaisesOnChangeOnlyForADifferentTextAndKeyPressCanDrop) {
    TALEdit edit(&window_);
    int changes = 0;
    edit.OnChange = [&](TObject*) { ++changes; };
    edit.SetText("1");
    EXPECT_EQ(changes, 1);
    edit.SetText("1");
    EXPECT_EQ(changes, 1);
    std::string seen;
    edit.OnKeyPress = [&](TObject*, char& key) {
        seen += key;
        if (key == 'x') key = 0;
    };
    edit.Widget()->setFocus();
    edit.LineEdit()->end(false);
    QTest::keyClicks(edit.Widget(), "2x3");
    QTest::keyClick(edit.Widget(), Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), "12");
    EXPECT_EQ(seen, std::string("2x3\b"));
    EXPECT_EQ(changes, 4);  // "12", "123", "12"
}

// A key handler may put another character in the typed one's place; the
// field then takes that one, where the caret is.
TEST_F(ControlsTest, EditTakesTheCharacterAKeyHandlerPutsInPlace) {
    TALEdit edit(&window_);
    edit.OnKeyPress = [](TObject*, char& key) {
        if (key == ',') key = '.';
    };
    edit.Widget()->setFocus();
    QTest::keyClicks(edit.Widget(), "1,5");
    EXPECT_EQ(edit.Text(), "1.5");
    edit.LineEdit()->setCursorPosition(1);
    QTest::keyClick(edit.Widget(), Qt::Key_Comma);
    EXPECT_EQ(edit.Text(), "1..5");
}

// The program writing the text the field already holds leaves the user's
// caret and selection where they were.
TEST_F(ControlsTest, EditSetToItsOwnTextKeepsTheCaretAndSelection) {
    TALEdit edit(&window_);
    edit.SetText("12345");
    edit.LineEdit()->setSelection(1, 2);
    edit.SetText("12345");
    EXPECT_EQ(edit.LineEdit()->selectionStart(), 1);
    EXPECT_EQ(edit.LineEdit()->selectedText().toStdString(), "23");
    edit.SetText("9");
    EXPECT_FALSE(edit.LineEdit()->hasSelectedText());
}

// A label reached by the keyboard is pressed by Return, Enter and Space
// alone; with a modifier, or held down and repeating, the key is not a press.
TEST_F(ControlsTest, KeyboardClickableLabelTakesThePlainKeysOnly) {
    TLabel label(&window_);
    label.SetCaption("site");
    label.SetKeyboardClickable();
    int clicks = 0;
    label.OnClick = [&](TObject*) { ++clicks; };
    label.Widget()->setFocus();
    QTest::keyClick(label.Widget(), Qt::Key_Return);
    QTest::keyClick(label.Widget(), Qt::Key_Enter);
    QTest::keyClick(label.Widget(), Qt::Key_Space);
    EXPECT_EQ(clicks, 3);
    QTest::keyClick(label.Widget(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(label.Widget(), Qt::Key_Space, Qt::AltModifier);
    QTest::keyClick(label.Widget(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyPress(label.Widget(), Qt::Key_Space, Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(label.Widget(), &repeat);
    EXPECT_EQ(clicks, 4);  // the first press of the held key, not its repeat
    QTest::keyRelease(label.Widget(), Qt::Key_Space, Qt::NoModifier);
    QTest::keyClick(label.Widget(), Qt::Key_X);
    EXPECT_EQ(clicks, 4);
}

TEST_F(ControlsTest, MemoShowsNestedUpdatesAtTheOutermostEnd) {
    TALMemo memo(&window_);
    memo.Add("first ");
    memo.BeginUpdate();
    memo.Add("");
    memo.BeginUpdate();
    memo.Add("third");
    memo.EndUpdate();
    EXPECT_EQ(memo.Editor()->toPlainText().toStdString(), "first ");
    memo.SetCaret(0, 0);
    memo.EndUpdate();
    EXPECT_EQ(memo.Editor()->toPlainText().toStdString(), "first \n\nthird");
    EXPECT_EQ(memo.Editor()->textCursor().position(), 0);
    memo.Clear();
    memo.Add("again");
    EXPECT_EQ(memo.Editor()->toPlainText().toStdString(), "again");
}

// What an update hid is painted once it ends: the widget paints again, and
// what it paints is the new text.
TEST_F(ControlsTest, MemoPaintsItsTextAfterAnUpdate) {
    TALMemo memo(&window_);
    memo.Widget()->setGeometry(0, 0, 200, 100);
    memo.Widget()->show();
    const QImage empty = memo.Widget()->grab().toImage();
    memo.BeginUpdate();
    memo.Add("12345 67890");
    EXPECT_FALSE(memo.Widget()->updatesEnabled());
    memo.EndUpdate();
    EXPECT_TRUE(memo.Widget()->updatesEnabled());
    EXPECT_TRUE(memo.Editor()->viewport()->updatesEnabled());
    EXPECT_NE(memo.Widget()->grab().toImage(), empty);
    memo.BeginUpdate();
    memo.Clear();
    memo.EndUpdate();
    EXPECT_EQ(memo.Widget()->grab().toImage(), empty);
}

TEST_F(ControlsTest, CheckBoxStateHasChangedWhenOnClickRuns) {
    TALCheckBox box(&window_, "Show");
    box.Widget()->adjustSize();
    bool state_seen = false;
    box.OnClick = [&](TObject*) { state_seen = box.Checked(); };
    box.SetChecked(false);
    QTest::mouseClick(box.Widget(), Qt::LeftButton, {}, QPoint(6, box.Widget()->height() / 2));
    EXPECT_TRUE(box.Checked());
    EXPECT_TRUE(state_seen);
}

TEST_F(ControlsTest, AnExceptionLeavingAHandlerIsReportedOnceAndTheNextEventRuns) {
    TALButton button(&window_, "Go");
    button.SetBounds(0, 0, 60, 20);
    int runs = 0;
    button.OnClick = [&](TObject*) {
        if (++runs == 1) throw Exception("Key not found");
    };
    QTest::mouseClick(button.Widget(), Qt::LeftButton);
    ASSERT_EQ(g_error_reports.size(), 1u);
    EXPECT_EQ(g_error_reports[0],
              (std::pair<std::string, std::string>{"Quorvel", "Key not found."}));
    QTest::mouseClick(button.Widget(), Qt::LeftButton);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(g_error_reports.size(), 1u);
    EXPECT_EQ(ErrorReportText("Ends with a stop."), "Ends with a stop.");
}

}  // namespace
