// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "about/about_unit.h"
#include "about/links.h"
#include "app/logo.h"
#include "gui_support.h"
#include "platform/application.h"
#include "platform/exception.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "window_fixture.h"

namespace {

// Adds nothing to WindowFixture but the suite's name. form_, about_ and shell_calls_, which the
// tests below use without declaring them, come from the fixture.
class MainFormTest : public WindowFixture {};

// How many catalogue rows a list of the window must show: counted from the
// rows, so that a unit added to the category needs no edit here.
int RowsIn(int category_id, int subcategory_id = 0) {
    // The predicate reads 0 as any system: RowsIn(kMassAndWeight) counts the whole category, while
    // RowsIn(kMassAndWeight, 3) counts its rows of system 3 alone. A real subcategory numbered 0
    // could therefore not be counted on its own.
    return static_cast<int>(std::ranges::count_if(UnitTable(), [&](const T_unit& u) {
        return u.category_id == category_id &&
               (subcategory_id == 0 || u.subcategory_id == subcategory_id);
    }));
}

// Pins the defaults a new window must open with. Other tests start from them, above all from Mass
// and Weight, the number 1 and the two preselected units, so a changed default here breaks
// expected answers further down.
TEST_F(MainFormTest, FirstWindow) {
    EXPECT_EQ(form_->Caption(), "Quorvel - 2.0.0.0");
    // The first edition's 21 categories, then Force and Frequency, added after them.
    EXPECT_EQ(form_->CategoriesALComboBox->Count(), 23);
    // Lines count from 0, so the first 21 categories take 0 to 20 and the two added ones land on
    // 21 and 22. A category inserted earlier would shift the index 8 expected below as well.
    EXPECT_EQ(form_->CategoriesALComboBox->Line(20), "Weight to Volume");
    EXPECT_EQ(form_->CategoriesALComboBox->Line(21), "Force");
    EXPECT_EQ(form_->CategoriesALComboBox->Line(22), "Frequency");
    EXPECT_EQ(form_->CategoriesALComboBox->ItemIndex(), 8);
    EXPECT_EQ(CurrentLine(form_->CategoriesALComboBox), "Mass and Weight");
    EXPECT_EQ(form_->NumberALEdit->Text(), "1");
    EXPECT_EQ(CurrentLine(form_->FormatALComboBox), "Auto");
    EXPECT_EQ(CurrentLine(form_->PrecisionALComboBox), "7");
    EXPECT_FALSE(form_->PrecisionALComboBox->Enabled());
    EXPECT_FALSE(form_->DensityALComboBox->Enabled());
    EXPECT_EQ(CurrentLine(form_->DensityALComboBox), "water, pure (39F, 4C )");
    EXPECT_EQ(form_->InputALListBox->Count(), RowsIn(kMassAndWeight));
    EXPECT_EQ(form_->OutputALListBox->Count(), RowsIn(kMassAndWeight));
    EXPECT_EQ(Current(form_->InputALListBox), "atomic mass unit [metric]");
    EXPECT_EQ(Current(form_->OutputALListBox), "baht (tical) [thai]");
    EXPECT_EQ(Answer(), "1 atomic mass unit = 1.1070260444E-25 baht (tical)");
    EXPECT_EQ(Listing().front(), "1 atomic mass unit = ");
    // The memo's cursor must stand at the start after it is filled, so that a long listing is seen
    // from its first line.
    EXPECT_EQ(form_->AllALMemo->Editor()->textCursor().position(), 0);
    EXPECT_TRUE(g_error_reports.empty());
}

TEST_F(MainFormTest, ShowSubcategoriesRebuildsTheSelectorAndKeepsTheNumber) {
    // End puts the caret behind the preset "1", so the typed "2" makes "12" rather than "21".
    QTest::keyClick(Number(), Qt::Key_End);
    QTest::keyClicks(Number(), "2");
    // Three rounds, because state left over from one rebuild, such as lines appended instead of
    // replaced, would show only when the selector is rebuilt again.
    for (int round = 0; round < 3; ++round) {
        ToggleSubcategories();
        // 23 categories and 119 system lines; Computer Storage's and Data
        // Transfer Rate's decimal systems stand before Mass and Weight, Force
        // and Frequency with their six systems after Weight to Volume.
        EXPECT_EQ(form_->CategoriesALComboBox->Count(), 142);
        // Mass and Weight moves from 8 to 56: the same eight categories stand before it, now with
        // 48 system lines among them.
        EXPECT_EQ(form_->CategoriesALComboBox->ItemIndex(), 56);
        // System lines carry two leading spaces, and ChooseCategory needs them too when a test
        // picks one, as in "  Troy".
        EXPECT_EQ(form_->CategoriesALComboBox->Line(1), "  Metric");
        // Force at 134 leaves eight lines up to the last index, 141: the two categories and their
        // six systems.
        EXPECT_EQ(form_->CategoriesALComboBox->Line(134), "Force");
        EXPECT_EQ(form_->CategoriesALComboBox->Line(140), "  Rotational Speed");
        ToggleSubcategories();
        EXPECT_EQ(form_->CategoriesALComboBox->Count(), 23);
        EXPECT_EQ(form_->CategoriesALComboBox->ItemIndex(), 8);
        EXPECT_EQ(form_->DensityALComboBox->Count(), 419);
    }
    // The rebuild selects the category's default units again but must leave the typed number
    // alone: 12 times 1.1070260444E-25 is 1.32843125328E-24.
    EXPECT_EQ(form_->NumberALEdit->Text(), "12");
    EXPECT_EQ(Answer(), "12 atomic mass unit = 1.32843125328E-24 baht (tical)");
}

TEST_F(MainFormTest, HeadingsAndTheTroyLine) {
    EXPECT_EQ(form_->CategoryHTMLabel->HTMLLine0(), "Mass and Weight");
    EXPECT_EQ(form_->CategoryHTMLabel2->HTMLLine0(),
              "Mass and Weight <FONT color=\"#FF0000\">All units</font>");
    ToggleSubcategories();
    // Choosing a system narrows the unit lists and the listing to it and adds its name to both
    // headings in italics.
    ChooseCategory("  Troy");
    EXPECT_EQ(form_->CategoryHTMLabel->HTMLLine0(), "Mass and Weight - <i>Troy</i>");
    EXPECT_EQ(form_->CategoryHTMLabel2->HTMLLine0(),
              "Mass and Weight <FONT color=\"#FF0000\">All units</font> - <i>Troy</i>");
    EXPECT_EQ(form_->InputALListBox->Count(), RowsIn(kMassAndWeight, 3));  // Troy
    EXPECT_EQ(Current(form_->InputALListBox), "carat [troy]");
    EXPECT_EQ(Current(form_->OutputALListBox), "doite [troy]");
    EXPECT_EQ(form_->InputALListBox->Line(form_->InputALListBox->Count() - 1), "pound [troy]");
    EXPECT_EQ(Listing()[2], "Troy");
    // The listing holds one line for each unit and three more, the system's name at index 2 being
    // one of these.
    EXPECT_EQ(Listing().size(), static_cast<std::size_t>(RowsIn(kMassAndWeight, 3) + 3));
}

TEST_F(MainFormTest, CategoryChangesResetTheNumberAndSwitchTheSubstances) {
    // Temperature starts from 0 where the other categories here start from 1, so going on to Speed
    // also proves that the 0 is not carried over.
    ChooseCategory("Temperature");
    EXPECT_EQ(form_->NumberALEdit->Text(), "0");
    EXPECT_EQ(Answer(), "0 degrees Celsius = 32 degrees Fahrenheit");
    ChooseCategory("Speed");
    EXPECT_EQ(form_->NumberALEdit->Text(), "1");
    // Reads the first item from the Qt list itself rather than through the wrapper, so the two
    // must agree and the selection must be on the first row.
    EXPECT_EQ(Current(form_->InputALListBox),
              List(form_->InputALListBox)->item(0)->text().toStdString());
    // Only the number is checked, which leaves the choice of Speed's units free to change.
    EXPECT_EQ(Answer().substr(0, 2), "1 ");
    EXPECT_TRUE(g_error_reports.empty());

    ChooseCategory("Cooking");
    EXPECT_TRUE(form_->DensityALComboBox->Enabled());
    // Cooking brings a substance table of its own with 176 rows in place of the 419 materials, so
    // a row number means something different in each table.
    EXPECT_EQ(form_->DensityALComboBox->Count(), 176);
    EXPECT_EQ(CurrentLine(form_->DensityALComboBox), "water");
    EXPECT_EQ(form_->InputALListBox->Line(0), "cup [european]");
    EXPECT_EQ(form_->InputALListBox->Line(1), "cup [u.s. & british]");
    // Water of the cooking table, not whatever stands on its row among the materials.
    ClickUnit(form_->OutputALListBox, "gram [european]");
    EXPECT_EQ(Answer(), "1 cup = 240 gram");
    ChooseCategory("Weight to Volume");
    EXPECT_EQ(form_->DensityALComboBox->Count(), 419);
    // Coming back from Cooking must select the materials' default row, 410, not the row number
    // that was current in the shorter table.
    EXPECT_EQ(form_->DensityALComboBox->ItemIndex(), 410);
    ChooseLine(Combo(form_->DensityALComboBox), 16);  // ammonia gas
    ChooseCategory("Distance and Length");
    // A category without substances only disables the list. The table and the chosen line stay, so
    // the user's ammonia gas is still shown.
    EXPECT_FALSE(form_->DensityALComboBox->Enabled());
    EXPECT_EQ(form_->DensityALComboBox->Count(), 419);
    EXPECT_EQ(CurrentLine(form_->DensityALComboBox), "ammonia gas");
}

// Force and Frequency, added after the first edition, convert in the window as
// every category does; gas mark converts by its table, and the hint says so.
TEST_F(MainFormTest, ForceFrequencyAndGasMarkConvert) {
    // Replaces the number by key events, so the text passes the key filter as a user's typing
    // does. End comes first because Backspace removes what stands left of the caret. The loop ends
    // only when the field is empty, so it relies on Backspace being let through.
    const auto type_number = [&](const char* text) {
        QTest::keyClick(Number(), Qt::Key_End);
        while (!form_->NumberALEdit->Text().empty()) QTest::keyClick(Number(), Qt::Key_Backspace);
        QTest::keyClicks(Number(), text);
    };
    ChooseCategory("Force");
    EXPECT_EQ(form_->InputALListBox->Count(), RowsIn(kForce));
    EXPECT_EQ(form_->InputALListBox->Line(0), "dyne [common]");
    // A list line is the unit's name with a label in brackets, and ClickUnit is given the whole
    // line. The answer shows the bare name.
    ClickUnit(form_->InputALListBox, "pound-force [british & american]");
    ClickUnit(form_->OutputALListBox, "newton [si]");
    EXPECT_EQ(Answer(), "1 pound-force = 4.4482216152605 newton");
    EXPECT_EQ(Listing()[2], "International System (SI)");

    ChooseCategory("Frequency");
    type_number("60");
    ClickUnit(form_->InputALListBox, "revolution per minute [rotation]");
    ClickUnit(form_->OutputALListBox, "hertz [si]");
    // 60 revolutions in a minute are one in a second, hence exactly 1 hertz.
    EXPECT_EQ(Answer(), "60 revolution per minute = 1 hertz");

    ChooseCategory("Temperature");
    type_number("4");
    ClickUnit(form_->InputALListBox, "gas mark [scale]");
    ClickUnit(form_->OutputALListBox, "degrees Celsius [scale]");
    // Mark 4 is 4 × 25 + 250 = 350 degrees Fahrenheit, and (350 - 32) × 5 / 9 gives 176.6666667
    // degrees Celsius.
    EXPECT_EQ(Answer(), "4 gas mark = 176.6666667 degrees Celsius");
    const std::string hint = form_->AnswerHint();
    EXPECT_NE(hint.find("degrees Fahrenheit = gas mark \u00D7 25 + 250 from mark 1 up"),
              std::string::npos)
        << hint;
    EXPECT_TRUE(g_error_reports.empty());
}

// The units listed and the substances on offer are the window's own: a new
// selector puts the materials back on offer, and a second window changes
// nothing in the first.
TEST_F(MainFormTest, EachWindowKeepsItsListsAndSubstances) {
    ChooseCategory("Cooking");
    ClickUnit(form_->OutputALListBox, "gram [european]");
    EXPECT_EQ(Answer(), "1 cup = 240 gram");
    {
        // The second window opens on Mass and Weight and is destroyed at the end of this block
        // while the first stands on Cooking. If the unit list or substance table were shared, the
        // first would now hold the wrong ones.
        T_mainForm second;
        EXPECT_EQ(CurrentLine(second.CategoriesALComboBox), "Mass and Weight");
    }
    // The old answer would stay on screen even if the state behind it were spoilt. Typing forces a
    // new conversion, and 12 × 240 = 2880 comes out only with the first window's own units and
    // water.
    QTest::keyClick(Number(), Qt::Key_End);
    QTest::keyClicks(Number(), "2");
    EXPECT_EQ(Answer(), "12 cup = 2880 gram");
    EXPECT_EQ(form_->InputALListBox->Line(0), "cup [european]");

    // Rebuilding the selector leaves Cooking for Mass and Weight, so the materials and their
    // default row must return with it.
    ToggleSubcategories();
    EXPECT_EQ(form_->DensityALComboBox->Count(), 419);
    EXPECT_EQ(form_->DensityALComboBox->ItemIndex(), 410);
    EXPECT_TRUE(g_error_reports.empty());
}

TEST_F(MainFormTest, SubstanceChangesTheMassVolumeLines) {
    ChooseCategory("Weight to Volume");
    ClickUnit(form_->InputALListBox, "kilogram [metric mass]");
    ClickUnit(form_->OutputALListBox, "liter [metric volume]");
    // With the default substance one kilogram fills one liter, so the factor seen after the next
    // choice comes from the density alone.
    EXPECT_EQ(Answer(), "1 kilogram = 1 liter");
    ChooseLine(Combo(form_->DensityALComboBox), 16);  // ammonia gas, 0.00077
    // 1 / 0.00077 = 1298.7012987013. The substance change must recalculate by itself, as neither
    // the number nor a unit is touched.
    EXPECT_EQ(Answer(), "1 kilogram = 1298.7012987013 liter");
}

// One row of the key filter table: the field is set to before, the caret or selection is placed,
// key is sent, and the field must then read after. With select_all set, caret is not used.
struct KeyCase {
    const char* label;
    const char* before;
    bool select_all;
    int caret;  // -1: at the end
    // Sixteen bits wide, so that characters above one byte reach TypeKey whole.
    char16_t key;
    const char* after;
};

// A key that types one character, as the keyboard delivers it. Delete comes
// with the DEL code as its text, as X11 sends it.
void TypeKey(QWidget* widget, char16_t c) {
    // Backspace and Delete lie below 0x80 too, so both must be caught before the plain character
    // case, which would send them as typed characters.
    if (c == u'\b') return QTest::keyClick(widget, Qt::Key_Backspace);
    if (c == u'\x7F')
        return QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_Delete, QString(QChar(c)), {});
    // The cast loses nothing here, since values below 0x80 fit into a char.
    if (c < 0x80) return QTest::keyClick(widget, static_cast<char>(c));
    const QString text(QChar{c});
    // The text is passed on its own because a char could not hold it: U+0131 would shrink to 0x31,
    // the digit "1", and the test would no longer send the character it means to. The key code is
    // taken from the upper-case form, as Qt numbers its letter keys.
    QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(QChar{c}.toUpper().unicode()),
                        text, {});
}

TEST_F(MainFormTest, KeyFilterOnRealKeyEvents) {
    // clang-format off
    const KeyCase cases[] = {
        {"Letter",            "1",    false, -1, 'a',  "1"},
        {"Minus",             "1",    false, -1, '-',  "1"},
        {"Comma",             "1",    false, -1, ',',  "1"},
        {"Plus",              "1",    false, -1, '+',  "1"},
        {"Exponent",          "1",    false, -1, 'e',  "1"},
        {"Space",             "1",    false, -1, ' ',  "1"},
        {"DigitPasses",       "1",    false, -1, '7',  "17"},
        {"PointInEmpty",      "",     false, -1, '.',  ""},
        {"PointAfterDigits",  "12",   false, -1, '.',  "12."},
        {"SecondPointAtEnd",  "1.5",  false, -1, '.',  "1.5"},
        {"SecondPointAtStart","1.5",  false, 0,  '.',  "1.5"},
        {"PointBeforeDigits", "12",   false, 0,  '.',  ".12"},
        {"SelectedWithPoint", "1.5",  true,  -1, '.',  "1.5"},
        {"SelectedWithout",   "1",    true,  -1, '.',  "."},
        {"Backspace",         "12",   false, -1, '\b', "1"},
        // Delete edits as in any field; it types no character.
        {"Delete",            "12",   false, 0,  u'\x7F', "2"},
        {"DeleteSelected",    "1.5",  true,  -1, u'\x7F', ""},
        {"DeleteAtEnd",       "12",   false, -1, u'\x7F', "12"},
        // Their low bytes are "1" and ".": refused, not narrowed to them.
        {"DotlessI",          "1",    false, -1, u'\u0131', "1"},
        {"IWithOgonek",       "1",    false, -1, u'\u012E', "1"},
    };
    // clang-format on
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.label);
        // setText does not go through key events, so a row may start from any text, the empty one
        // included, whatever the filter would say to it.
        Number()->setText(c.before);
        if (c.select_all)
            Number()->selectAll();
        else
            Number()->setCursorPosition(c.caret < 0 ? static_cast<int>(Number()->text().size())
                                                    : c.caret);
        // The expected texts follow from what the field would hold afterwards. A point over a
        // selected "1" is taken, but over a selected "1.5" it is refused and the text stays,
        // although the old point would have been replaced.
        TypeKey(Number(), c.key);
        EXPECT_EQ(form_->NumberALEdit->Text(), c.after);
    }
    Number()->setText("1");
    Number()->selectAll();
    QTest::keyClick(Number(), '.');
    // A point standing alone counts as the number zero and is converted. It is not treated like an
    // empty field, which leaves the old output in place.
    EXPECT_EQ(Answer(), "0 atomic mass unit = 0 baht (tical)");
}

TEST_F(MainFormTest, DeletingEverythingKeepsThePreviousOutput) {
    // The number is changed and changed back first, so the answer remembered below was worked out
    // from typing and is not just the one from start-up.
    QTest::keyClick(Number(), Qt::Key_End);
    QTest::keyClicks(Number(), "5");
    QTest::keyClick(Number(), Qt::Key_Backspace);
    const std::string answer = Answer();  // of "1"
    const std::vector<std::string> listing = Listing();
    // This removes the last digit. An empty field holds no number to convert, so both the answer
    // and the listing must stay as they were.
    QTest::keyClick(Number(), Qt::Key_Backspace);
    EXPECT_EQ(form_->NumberALEdit->Text(), "");
    EXPECT_EQ(Answer(), answer);
    EXPECT_EQ(Listing(), listing);
    // Typing into the emptied field must bring conversion back: 3 × 1.1070260444E-25 =
    // 3.3210781332E-25.
    QTest::keyClicks(Number(), "3");
    EXPECT_EQ(Answer(), "3 atomic mass unit = 3.3210781332E-25 baht (tical)");
}

TEST_F(MainFormTest, FormatEnablesThePrecisionOnlyForFixed) {
    ChooseCategory("Distance and Length");
    ClickUnit(form_->InputALListBox, "mile [british & us]");
    ClickUnit(form_->OutputALListBox, "kilometer [metric]");
    EXPECT_EQ(Answer(), "1 mile = 1.609344 kilometer");
    ChooseLine(Combo(form_->FormatALComboBox), 2);
    EXPECT_TRUE(form_->PrecisionALComboBox->Enabled());
    // In the precision list the row equals the number of decimals: row 7 is the default "7", and
    // row 2 below rounds 1.609344 to 1.61.
    EXPECT_EQ(form_->PrecisionALComboBox->ItemIndex(), 7);
    ChooseLine(Combo(form_->PrecisionALComboBox), 2);
    EXPECT_EQ(Answer(), "1 mile = 1.61 kilometer");
    ChooseLine(Combo(form_->FormatALComboBox), 1);
    EXPECT_FALSE(form_->PrecisionALComboBox->Enabled());
    // Leaving the fixed format disables the precision but keeps the chosen row 2. The exponent
    // format ignores it and still prints seven decimals.
    EXPECT_EQ(form_->PrecisionALComboBox->ItemIndex(), 2);
    EXPECT_EQ(Answer(), "1 mile = 1.6093440E+00 kilometer");
    ChooseLine(Combo(form_->FormatALComboBox), 0);
    EXPECT_FALSE(form_->PrecisionALComboBox->Enabled());
    EXPECT_EQ(Answer(), "1 mile = 1.609344 kilometer");
}

TEST_F(MainFormTest, PastedTextIsNotFiltered) {
    // Typing would be refused the minus sign and the "e", but a paste sends no key events for
    // those characters. The conversion must therefore cope with any text: "-2e3" is read as -2000.
    QGuiApplication::clipboard()->setText("-2e3");
    Number()->selectAll();
    Number()->paste();
    EXPECT_EQ(form_->NumberALEdit->Text(), "-2e3");
    EXPECT_EQ(Answer(), "-2000 atomic mass unit = -2.2140520888E-22 baht (tical)");
    QGuiApplication::clipboard()->setText("12abc");
    Number()->selectAll();
    Number()->paste();
    // "12abc" is not a number as a whole. It must not be read as 12, and the answer to the last
    // valid number stays.
    EXPECT_EQ(Answer(), "-2000 atomic mass unit = -2.2140520888E-22 baht (tical)");
}

TEST_F(MainFormTest, RebuiltListsNeverShowTheOutputOfAnotherCategory) {
    ChooseCategory("Speed");
    // Text that is no number keeps the rebuild below from converting, so anything left from Speed
    // would remain visible beside the new lists.
    QGuiApplication::clipboard()->setText("abc");
    Number()->selectAll();
    Number()->paste();
    ToggleSubcategories();  // back on Mass and Weight, with no number to convert
    EXPECT_EQ(form_->InputALListBox->Count(), RowsIn(kMassAndWeight));
    // Elsewhere bad input keeps the old output, but here the units have changed with the lists, so
    // the output must be cleared. An empty memo comes back from Listing as one empty line.
    EXPECT_EQ(Answer(), "");
    EXPECT_EQ(Listing(), std::vector<std::string>{""});
    // The cleared output fills again as soon as the field holds a number, with no need to choose a
    // unit.
    Number()->setText("2");
    EXPECT_EQ(Answer(), "2 atomic mass unit = 2.2140520888E-25 baht (tical)");
}

TEST_F(MainFormTest, AnswerEqualsTheOutputUnitsListingLine) {
    ChooseCategory("Speed");
    for (int out = 0; out < form_->OutputALListBox->Count(); ++out) {
        ClickRow(List(form_->OutputALListBox), out);
        const std::string answer = Answer();
        // Cuts off everything up to and including the three characters of " = ", which leaves the
        // number and the output unit's name.
        const std::string value = answer.substr(answer.find(" = ") + 3);
        bool found = false;
        // A listing line has its number from column 44 on. The unit's name is put back from the
        // answer, so the numbers are what is compared. The length check skips headings and short
        // lines and keeps substr within the line.
        for (const std::string& line : Listing())
            if (line.size() > 44 && value == line.substr(44) + value.substr(value.find(' ')))
                found = true;
        EXPECT_TRUE(found) << answer;
    }
}

TEST_F(MainFormTest, OneUnitListsConvertTheUnitToItself) {
    ToggleSubcategories();
    ChooseCategory("  Other");
    EXPECT_EQ(form_->OutputALListBox->Count(), 1);
    // With a single row there is no second unit to preselect as the output, so both lists must
    // fall back to row 0 instead of pointing past the end.
    EXPECT_EQ(form_->OutputALListBox->ItemIndex(), 0);
    EXPECT_EQ(Answer(), "1 Galileo = 1 Galileo");
    EXPECT_TRUE(g_error_reports.empty());
}

TEST_F(MainFormTest, AboutBoxTextsAndShowingItTwice) {
    EXPECT_EQ(about_->Caption(), "Quorvel - 2.0.0.0");
    EXPECT_EQ(about_->ProductName->Caption(), "Quorvel");
    EXPECT_EQ(about_->VersionLabel->Caption(), "2.0.0.0");
    EXPECT_EQ(about_->CopyrightLabel->Caption(), "Tessaline");
    auto* emblem = static_cast<QLabel*>(about_->Image->Widget());
    emblem->grab();  // the emblem is drawn when it is first painted
    EXPECT_FALSE(emblem->pixmap().isNull());
    // The device-independent size stays 48 by 48 whatever the screen's pixel ratio, while the raw
    // pixel size would change with it.
    EXPECT_EQ(emblem->pixmap().deviceIndependentSize(), QSizeF(48, 48));
    for (int i = 0; i < 2; ++i) {
        // Queued before the click, so that it runs inside the event loop of the open box. Queued
        // afterwards, it would come too late to close a box that holds up the click.
        QTimer::singleShot(0, [this] { about_->Widget()->close(); });
        QTest::mouseClick(form_->AboutALButton->Widget(), Qt::LeftButton);
        EXPECT_EQ(about_->VersionLabel->Caption(), "2.0.0.0");
    }
    // Opening and closing the box must leave the conversion in the main window as it was.
    EXPECT_EQ(Answer(), "1 atomic mass unit = 1.1070260444E-25 baht (tical)");
}

// At any pixel density the emblem, the logo and the About glyph cover their
// pixels of the window, drawn with the screen's pixels, and each is the same
// picture as at one device pixel per pixel.
TEST_F(MainFormTest, PicturesAreDrawnAtTheScreensPixelDensity) {
    // Each row gives a drawing function that takes the pixel ratio and the picture's size at ratio
    // 1.
    const struct {
        const char* name;
        QPixmap (*draw)(qreal);
        QSize size;
    } pictures[] = {
        {"emblem", EmblemPicture, {48, 48}},
        {"logo", QuorvelLogo, {340, 51}},
        {"glyph", AboutGlyph, {12, 12}},
    };
    for (const auto& p : pictures) {
        const QImage plain = p.draw(1).toImage().convertToFormat(QImage::Format_ARGB32);
        // An assertion, because the loops below read pixels of this image up to p.size.
        ASSERT_EQ(plain.size(), p.size) << p.name;
        // The ratio 1.5 also tests the rounding of odd sizes: the logo's height of 51 becomes 76.5
        // and must be made 77 pixels.
        for (const qreal ratio : {1.5, 2.0, 3.0}) {
            SCOPED_TRACE(std::string(p.name) + " at " + std::to_string(ratio));
            const QPixmap picture = p.draw(ratio);
            EXPECT_EQ(picture.devicePixelRatio(), ratio);
            EXPECT_EQ(picture.size(),
                      QSize(qRound(p.size.width() * ratio), qRound(p.size.height() * ratio)));
            // Brought back to its size it is the plain picture, within the
            // noise of JPEG, smoothing and scaling.
            const QImage back = picture.toImage()
                                    .scaled(p.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_ARGB32);
            double difference = 0;
            for (int y = 0; y < p.size.height(); ++y)
                for (int x = 0; x < p.size.width(); ++x) {
                    const QColor a = back.pixelColor(x, y), b = plain.pixelColor(x, y);
                    // Adds up the differences of all four channels. Alpha counts as well, so a
                    // lost transparent edge is noticed too.
                    difference += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                                  std::abs(a.blue() - b.blue()) + std::abs(a.alpha() - b.alpha());
                }
            // The mean difference per channel on the scale of 0 to 255. For the emblem the sum is
            // divided by 48 × 48 × 4 = 9216, so it must stay below 92160.
            EXPECT_LT(difference / (p.size.width() * p.size.height() * 4), 10.0);
        }
    }
}

// The program makes no About box at start-up: the first click makes the
// window's own, the second shows it again, and it goes with the window.
TEST_F(MainFormTest, AboutBoxIsMadeByTheFirstClick) {
    // The fixture's own box has to go first, as the click would otherwise find AboutBox already
    // set and make none.
    about_.reset();
    ASSERT_EQ(AboutBox, nullptr);
    std::vector<TAboutBox*> shown;
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, [&] {
            // The pointer is recorded before the null check, so a click that made no box shows up
            // as a null entry instead of a missing one.
            shown.push_back(AboutBox);
            if (AboutBox != nullptr) AboutBox->Widget()->close();
        });
        QTest::mouseClick(form_->AboutALButton->Widget(), Qt::LeftButton);
    }
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_NE(shown[0], nullptr);
    // The same address both times means that closing the box hides it and the second click reuses
    // it.
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(AboutBox->Caption(), "Quorvel - 2.0.0.0");
    EXPECT_EQ(AboutBox->VersionLabel->Caption(), "2.0.0.0");
    EXPECT_FALSE(AboutBox->Widget()->isVisible());
    // Destroying the window must also clear the global pointer, or a later window would find a box
    // that no longer exists.
    form_.reset();
    EXPECT_EQ(AboutBox, nullptr);
}

// The logo is drawn by the window's first painting, and what is painted is it.
TEST_F(MainFormTest, LogoIsTheFirstPaintedPicture) {
    auto* logo = static_cast<QLabel*>(form_->LogoImage->Widget());
    // grab() makes the label paint itself, and the pixmap exists only after that, so this has to
    // come before the checks on it.
    const QImage painted = logo->grab().toImage();
    ASSERT_EQ(logo->pixmap().deviceIndependentSize(), QSizeF(340, 51));
    // Both images are brought to one format, so the comparison is of their colours and not of how
    // they are stored.
    EXPECT_EQ(painted.convertToFormat(QImage::Format_RGB32),
              logo->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(MainFormTest, LogoAndLinksReachTheShellWithTheirArguments) {
    QTest::mouseClick(form_->LogoImage->Widget(), Qt::LeftButton);
    QTest::mouseClick(about_->SiteLabel->Widget(), Qt::LeftButton);
    QTest::mouseClick(about_->Label3->Widget(), Qt::LeftButton);
    ASSERT_EQ(shell_calls_.size(), 3u);
    // Listed in the order of the clicks above, since the calls are compared by position. The logo
    // and the first link share one address.
    const std::string files[] = {SiteAddress, SiteAddress, SupportMailLink()};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shell_calls_[i].owner, nullptr);
        EXPECT_EQ(shell_calls_[i].operation, "open");
        EXPECT_EQ(shell_calls_[i].file, files[i]);
        EXPECT_EQ(shell_calls_[i].parameters, "");
        EXPECT_EQ(shell_calls_[i].directory, "");
        EXPECT_EQ(shell_calls_[i].show_command, SW_SHOWDEFAULT);
    }
}

// A press that is released off the logo or a link is a press taken back:
// nothing opens. Released on it, it opens.
TEST_F(MainFormTest, APressReleasedOutsideTheLogoOrALinkOpensNothing) {
    about_->Show();
    // The casts to TControl are needed because a braced list in a range for must have one element
    // type.
    for (TControl* control :
         {static_cast<TControl*>(form_->LogoImage), static_cast<TControl*>(about_->SiteLabel),
          static_cast<TControl*>(about_->Label3)}) {
        QWidget* widget = control->Widget();
        const QPoint inside = widget->rect().center();
        // One point beyond each of the four sides, 40 pixels out, so a check that forgets one edge
        // or one direction fails.
        for (const QPoint off :
             {QPoint(-40, inside.y()), QPoint(widget->width() + 40, inside.y()),
              QPoint(inside.x(), -40), QPoint(inside.x(), widget->height() + 40)}) {
            QTest::mousePress(widget, Qt::LeftButton, {}, inside);
            QTest::mouseRelease(widget, Qt::LeftButton, {}, off);
        }
        EXPECT_TRUE(shell_calls_.empty()) << widget->accessibleName().toStdString();
        QTest::mousePress(widget, Qt::LeftButton, {}, inside);
        // A small slip of the mouse between press and release, still on the control, must count as
        // a click.
        QTest::mouseRelease(widget, Qt::LeftButton, {}, inside + QPoint(3, 1));
        EXPECT_EQ(shell_calls_.size(), 1u) << widget->accessibleName().toStdString();
        // Starts the next control from an empty record, on which its check for no calls depends.
        shell_calls_.clear();
    }
    about_->Widget()->hide();
}

// A system of two units offers both and converts the one into the other.
TEST_F(MainFormTest, ASystemOfTwoUnitsConvertsBetweenThem) {
    ToggleSubcategories();
    // Counts the systems tried. Without it the test would pass unnoticed if no line had two units
    // and the loop skipped them all.
    int systems = 0;
    bool old_french = false;
    for (int line = 0; line < form_->CategoriesALComboBox->Count(); ++line) {
        ChooseLine(Combo(form_->CategoriesALComboBox), line);
        if (form_->InputALListBox->Count() != 2) continue;
        ++systems;
        const std::string name = CurrentLine(form_->CategoriesALComboBox);
        old_french = old_french || name == "  Old French";
        // The output must start on the second unit, so that the first answer converts between the
        // two and not a unit to itself.
        EXPECT_EQ(form_->InputALListBox->ItemIndex(), 0) << name;
        EXPECT_EQ(form_->OutputALListBox->ItemIndex(), 1) << name;
        const std::string from = ListedUnit(*form_, 0).name, to = ListedUnit(*form_, 1).name;
        // rfind with position 0 looks only at the start of the text, which makes it a test of the
        // prefix.
        EXPECT_EQ(Answer().rfind("1 " + from + " = ", 0), 0u) << name << ": " << Answer();
        EXPECT_NE(Answer().find(" " + to), std::string::npos) << name << ": " << Answer();
    }
    EXPECT_GT(systems, 0);
    EXPECT_TRUE(old_french);
}

TEST_F(MainFormTest, ScreenReadersAnnounceEveryControlByName) {
    // clang-format off
    const std::pair<TControl*, const char*> controls[] = {
        {form_->CategoriesALComboBox, "Category"},   {form_->ShowHTMLCheckBox, "Show subcategories"},
        {form_->DensityALComboBox, "Substance"},     {form_->FormatALComboBox, "Number format"},
        {form_->PrecisionALComboBox, "Decimal precision"}, {form_->NumberALEdit, "Number to convert"},
        {form_->AnswerALEdit, "Answer"},             {form_->InputALListBox, "Convert from"},
        {form_->OutputALListBox, "Convert to"},      {form_->AllALMemo, "The number in all units"},
        {form_->LogoImage, "Quorvel web site"},      {form_->AboutALButton, "About Quorvel"},
        {about_->SiteLabel, "Product web site"},     {about_->Label3, "Support mail"},
    };
    // clang-format on
    for (const auto& [control, name] : controls) {
        EXPECT_EQ(control->Widget()->accessibleName().toStdString(), name);
        // The name is checked twice: as set on the widget, and as Qt's accessibility interface
        // reports it to a screen reader.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control->Widget());
        ASSERT_NE(accessible, nullptr) << name;
        // On Linux a drop-down list's accessible name is its current line; its
        // label reaches the screen reader through the "label" relation.
        if (accessible->role() != QAccessible::ComboBox) {
            EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), name);
        }
    }
    QAccessibleInterface* format =
        QAccessible::queryAccessibleInterface(form_->FormatALComboBox->Widget());
    const auto labels = format->relations(QAccessible::Label);
    ASSERT_FALSE(labels.empty());
    // Each relation is a pair of the related interface and the kind of relation, so first is the
    // label that names the drop-down list.
    EXPECT_EQ(labels.front().first->text(QAccessible::Name).toStdString(), "Format:");
}

TEST_F(MainFormTest, AThrowingHandlerIsReportedOnceAndTheWindowGoesOn) {
    // Mass and Weight has the substance list disabled, and a line has to be chosen in it to set
    // off the handler.
    form_->DensityALComboBox->SetEnabled(true);
    form_->DensityALComboBox->OnChange = [](TObject*) { throw Exception("Key not found"); };
    ChooseLine(Combo(form_->DensityALComboBox), 3);
    ASSERT_EQ(g_error_reports.size(), 1u);
    // The report carries the program's name as its title and ends the message with a period that
    // the exception's text does not have.
    EXPECT_EQ(g_error_reports[0],
              (std::pair<std::string, std::string>{"Quorvel", "Key not found."}));
    // The exception must not leave the window stuck: typing still converts, and the count below
    // shows that the old error is not reported again.
    QTest::keyClick(Number(), Qt::Key_End);
    QTest::keyClicks(Number(), "0");
    EXPECT_EQ(Answer(), "10 atomic mass unit = 1.1070260444E-24 baht (tical)");
    EXPECT_EQ(g_error_reports.size(), 1u);
}

// Swaps the program's version resource for other bytes (none: no resource)
// while it lives.
class VersionResourceSwap {
public:
    // The entries are copied in the initializer list, before the body changes them. The new entry
    // gets the vector's data pointer and size, so the caller must keep the vector alive for as
    // long as the swap.
    explicit VersionResourceSwap(const std::vector<std::uint8_t>* bytes)
        : saved_(ProgramModule()->entries) {
        auto& entries = ProgramModule()->entries;
        // The program's own block is removed in either case. If it stayed, a lookup could find it
        // ahead of the replacement.
        std::erase_if(entries, [](const ResourceEntry& e) { return e.type == 16 && e.id == 1; });
        if (bytes != nullptr) entries.push_back({16, 1, bytes->data(), bytes->size()});
    }
    // Puts the whole saved list back, also when a failed assertion leaves the scope early.
    ~VersionResourceSwap() { ProgramModule()->entries = saved_; }

private:
    std::vector<ResourceEntry> saved_;
};

// A plain TEST without the fixture, because the window has to be constructed while the version
// block is already swapped.
TEST(MainFormStart, AnUnreadableVersionBlockIsReportedOnceAndTheWindowStillConverts) {
    const std::vector<std::uint8_t> garbage(64, 0xAB);
    const struct {
        const char* label;
        const std::vector<std::uint8_t>* block;
        const char* report;
    } cases[] = {
        {"Missing", nullptr, "Unable to load version info resource."},
        {"Garbage", &garbage, "Key not found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The reports are kept globally, so each case has to start its count from zero.
        g_error_reports.clear();
        {
            // Declared before the form, so it is in place during construction and is undone only
            // after the form is destroyed.
            VersionResourceSwap swap(c.block);
            T_mainForm form;
            form.Show();
            ASSERT_EQ(g_error_reports.size(), 1u);
            EXPECT_EQ(g_error_reports[0],
                      (std::pair<std::string, std::string>{"Quorvel", c.report}));
            // The version block serves the caption and not the conversion, so its loss must not
            // keep the first answer from appearing.
            EXPECT_EQ(form.AnswerALEdit->Text(),
                      "1 atomic mass unit = 1.1070260444E-25 baht (tical)");
            // end(false) moves the caret behind the "1" without selecting it, so the typed "2" is
            // added and makes "12".
            form.NumberALEdit->LineEdit()->end(false);
            QTest::keyClicks(form.NumberALEdit->LineEdit(), "2");
            EXPECT_EQ(form.AnswerALEdit->Text(),
                      "12 atomic mass unit = 1.32843125328E-24 baht (tical)");
            EXPECT_EQ(g_error_reports.size(), 1u);
        }
        // The next window finds the program's own block again.
        T_mainForm form;
        EXPECT_EQ(form.Caption(), "Quorvel - 2.0.0.0");
        // Still the one report from the window before: with the block restored, a new window adds
        // none.
        EXPECT_EQ(g_error_reports.size(), 1u);
    }
}

}  // namespace
