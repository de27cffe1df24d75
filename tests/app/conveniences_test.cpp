// SPDX-License-Identifier: GPL-3.0-or-later
// What the window offers beyond its laid-out controls: the finder, the copy
// forms, swapping the units and the answer's hint, driven with real keys and
// menus. Whatever they do, the window must show exactly the engine's
// conversion of what its controls hold.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolTip>
#include <QWindow>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>
#include <variant>

#include "app/commands.h"
#include "app/finder.h"
#include "engine/forms.h"
#include "platform/search_popup.h"
#include "window_fixture.h"

namespace {

class ConveniencesTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        form_->NumberALEdit->Widget()->setFocus();
    }

    QWidget* Focus() { return form_->NumberALEdit->Widget(); }
    std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
    std::string Category() {
        return form_->CategoriesALComboBox->Line(form_->CategoriesALComboBox->ItemIndex());
    }

    /// Opens the finder with Ctrl+F and types `text` into it.
    TSearchPopup& Find(const std::string& text, Qt::Key open = Qt::Key_F) {
        QTest::keyClick(Focus(), open, Qt::ControlModifier);
        EXPECT_NE(form_->Finder(), nullptr);
        TSearchPopup& popup = form_->Finder()->Popup();
        EXPECT_TRUE(popup.IsOpen());
        popup.Field()->selectAll();
        QTest::keyClick(popup.Field(), Qt::Key_Delete);
        QTest::keyClicks(popup.Field(), QString::fromStdString(text));
        return popup;
    }

    /// The window shows exactly the engine's conversion of its controls.
    void ExpectShowsItsOwnState() {
        const std::optional<ConversionState> state = ControlsState(*form_);
        ASSERT_TRUE(state.has_value());
        const std::optional<Conversion> c = Convert(*state);
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(form_->AnswerALEdit->Text(), c->answer);
        EXPECT_EQ(form_->AllALMemo->Lines(), c->listing);
    }

    /// The query's answer in the window's format.
    std::string QueryAnswer(const std::string& text) {
        const query::ReadResult read = query::ReadQuery(text);
        EXPECT_TRUE(std::holds_alternative<query::Query>(read)) << text;
        query::AnswerOptions options;
        options.format_line = form_->FormatALComboBox->ItemIndex();
        options.decimals = form_->PrecisionALComboBox->ItemIndex();
        return query::AnswerQuery(std::get<query::Query>(read), options).text;
    }

    QMenu* OpenMenu(QWidget* widget) {
        // A right click reaches a scrolled control through its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) widget = area->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                                widget->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(widget, &event);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w); menu != nullptr && menu->isVisible())
                return menu;
        return nullptr;
    }

    /// The controls whose context menus offer `command`.
    std::vector<QWidget*> MenuOwners(const WindowCommand& command) {
        std::vector<QWidget*> owners;
        if ((command.places & kAnswerMenus) != 0) {
            owners.push_back(form_->AnswerALEdit->Widget());
            owners.push_back(form_->AllALMemo->Widget());
        }
        if ((command.places & kListsMenu) != 0) {
            owners.push_back(form_->InputALListBox->Widget());
            owners.push_back(form_->OutputALListBox->Widget());
        }
        return owners;
    }

    /// Chooses the entry of a context menu captioned `caption`.
    void ChooseFromMenu(QWidget* widget, const std::string& caption) {
        QMenu* menu = OpenMenu(widget);
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == QString::fromStdString(caption)) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        menu->close();
        FAIL() << "no menu entry " << caption;
    }
};

TEST_F(ConveniencesTest, TheFinderAppliesAConversionAsTheEngineReadsIt) {
    const struct {
        const char* query;
        const char* category;
        const char* input;
        const char* output;
        const char* substance;  // or null
    } cases[] = {
        {"10 mi to km", "Distance and Length", "mile [british & us]", "kilometer [metric]",
         nullptr},
        {"-40 F in C", "Temperature", "degrees Fahrenheit [scale]", "degrees Celsius [scale]",
         nullptr},
        {"2 cups flour to g", "Cooking", "cup [u.s. & british]", "gram [european]",
         "flour, U.S. all-purpose"},
        {"30 mpg to l/100 km", "Fuel Economy", "miles per gallon [us]",
         "litres per 100 km [metric]", nullptr},
        // A question counts as a conversion although it does not start with a number.
        {"how many grams in 1 1/2 cups of flour", "Cooking", "cup [u.s. & british]",
         "gram [european]", "flour, U.S. all-purpose"},
    };
    for (const auto& c : cases) {
        const std::string expected = QueryAnswer(c.query);
        TSearchPopup& popup = Find(c.query);
        ASSERT_FALSE(popup.Lines().empty());
        EXPECT_EQ(popup.Lines().front(), "\u25B8 " + expected);
        QTest::keyClick(popup.Field(), Qt::Key_Return);
        EXPECT_FALSE(popup.IsOpen());
        EXPECT_EQ(Category(), c.category) << c.query;
        EXPECT_EQ(Current(form_->InputALListBox), c.input) << c.query;
        EXPECT_EQ(Current(form_->OutputALListBox), c.output) << c.query;
        if (c.substance != nullptr) {
            EXPECT_EQ(form_->DensityALComboBox->Line(form_->DensityALComboBox->ItemIndex()),
                      c.substance);
        }
        EXPECT_EQ(form_->AnswerALEdit->Text(), expected) << c.query;
        ExpectShowsItsOwnState();
    }
    EXPECT_EQ(form_->NumberALEdit->Text(), "1.5");
    EXPECT_FALSE(form_->ShowHTMLCheckBox->Checked());
    EXPECT_TRUE(g_error_reports.empty());
}

// A word of several systems: the line under the answer says which was taken,
// and Return applies the answer.
TEST_F(ConveniencesTest, TheFinderSaysWhichVariantItTook) {
    TSearchPopup& popup = Find("1 gallon to l");
    ASSERT_GE(popup.Lines().size(), 2u);
    EXPECT_EQ(popup.Lines()[1].rfind("   read as: 1 gallon [u.s. liquid] -> liter [metric]; ", 0),
              0u)
        << popup.Lines()[1];
    EXPECT_NE(popup.Lines()[1].find("gallon as u.s. liquid"), std::string::npos);
    EXPECT_NE(popup.Lines()[1].find("british liquid & dry"), std::string::npos);
    EXPECT_EQ(popup.CurrentLine(), 0);
    QTest::keyClick(popup.Field(), Qt::Key_Return);
    EXPECT_EQ(Current(form_->InputALListBox), "gallon [u.s. liquid]");
    ExpectShowsItsOwnState();
}

TEST_F(ConveniencesTest, CtrlReturnCopiesEscapeClosesAndNeitherChangesTheWindow) {
    const std::string answer = form_->AnswerALEdit->Text();
    TSearchPopup& popup = Find("10 mile to km", Qt::Key_K);
    QTest::keyClick(popup.Field(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "10 mile = 16.09344 kilometer");
    EXPECT_FALSE(popup.IsOpen());

    // Mixed output is more than the window's controls can show: Return copies.
    Find("1.75 m to ft in");
    QTest::keyClick(popup.Field(), Qt::Key_Return);
    EXPECT_EQ(Clipboard(), QueryAnswer("1.75 m to ft in"));

    Find("kilometer");
    QTest::keyClick(popup.Field(), Qt::Key_Escape);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(Category(), "Mass and Weight");
    EXPECT_EQ(form_->AnswerALEdit->Text(), answer);
}

// Ctrl+F in the open finder, as on opening it, selects the text: after a
// query that fails, the next one replaces it instead of being appended.
TEST_F(ConveniencesTest, CtrlFAgainSelectsTheTextForTheNextQuery) {
    TSearchPopup& popup = Find("10 foo to km");
    ASSERT_FALSE(popup.Lines().empty());
    EXPECT_NE(popup.Lines().front().find("unknown unit"), std::string::npos);
    for (const Qt::Key key : {Qt::Key_F, Qt::Key_K}) {
        QTest::keyClick(popup.Field(), key, Qt::ControlModifier);
        EXPECT_TRUE(popup.IsOpen());
        EXPECT_EQ(popup.Field()->selectedText().toStdString(), popup.Text());
        QTest::keyClicks(popup.Field(), "mile");
        EXPECT_EQ(popup.Text(), "mile");
    }
    QTest::keyClick(popup.Field(), Qt::Key_Escape);
    QTest::keyClick(Focus(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(popup.Field()->selectedText().toStdString(), "mile");
}

// A substance alone sets its category and a mass against a volume, so that
// the answer shows its density; a chosen pair of a mass and a volume stays.
TEST_F(ConveniencesTest, ASubstanceAloneShowsItsDensity) {
    auto kind = [&](TALListBox* list) { return ListedUnit(*form_, list->ItemIndex()).reciprocal; };
    for (const char* substance : {"rice, uncooked", "basalt"}) {
        SCOPED_TRACE(substance);
        TSearchPopup& popup = Find(substance);
        QTest::keyClick(popup.Field(), Qt::Key_Return);
        EXPECT_EQ(form_->DensityALComboBox->Line(form_->DensityALComboBox->ItemIndex())
                      .rfind(substance, 0),
                  0u);
        EXPECT_NE(kind(form_->InputALListBox), kind(form_->OutputALListBox));
        ExpectShowsItsOwnState();
        // Water's density (1 kg/l) would give the same number for both.
        const std::optional<ConversionState> state = ControlsState(*form_);
        ConversionState water = *state;
        water.density = 1;
        EXPECT_NE(Convert(*state)->answer, Convert(water)->answer);
    }
    // Cooking, cup to gram: another substance keeps the user's pair.
    Find("2 cups flour to g");
    QTest::keyClick(form_->Finder()->Popup().Field(), Qt::Key_Return);
    const std::string in = Current(form_->InputALListBox);
    const std::string out = Current(form_->OutputALListBox);
    QTest::keyClick(Find("rice, uncooked").Field(), Qt::Key_Return);
    EXPECT_EQ(Current(form_->InputALListBox), in);
    EXPECT_EQ(Current(form_->OutputALListBox), out);
    ExpectShowsItsOwnState();
}

// A copy leaves the window as it was, so the finder says what it copied:
// Ctrl+Return on any line, Return on what the window cannot show.
TEST_F(ConveniencesTest, ACopyFromTheFinderSaysWhatItCopied) {
    const std::string answer = form_->AnswerALEdit->Text();
    const struct {
        const char* query;
        bool control;
        std::string copied;
    } cases[] = {
        {"10 mile to km", true, "10 mile = 16.09344 kilometer"},
        {"2 stone 3 lb in kg", false, QueryAnswer("2 stone 3 lb in kg")},
        {"1.75 m to ft in", false, QueryAnswer("1.75 m to ft in")},
        {"kilometer", true, "kilometer [metric]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        TSearchPopup& popup = Find(c.query);
        QTest::keyClick(popup.Field(), Qt::Key_Return,
                        c.control ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_FALSE(popup.IsOpen());
        EXPECT_EQ(Clipboard(), c.copied);
        ASSERT_NE(popup.Note(), nullptr);
        EXPECT_TRUE(popup.Note()->isVisible());
        EXPECT_EQ(popup.Note()->text().toStdString(), "Copied: " + c.copied);
        EXPECT_EQ(form_->AnswerALEdit->Text(), answer);
    }
    // The note goes by itself, and at once when the finder opens again.
    Find("mile");
    EXPECT_FALSE(form_->Finder()->Popup().Note()->isVisible());
    QTest::keyClick(form_->Finder()->Popup().Field(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(form_->Finder()->Popup().Note()->isVisible());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !form_->Finder()->Popup().Note()->isVisible(); }, 5000));
}

// Symbols the catalogue writes in HTML are found and shown as plain text,
// and copied as plain text; the listing keeps the catalogue's.
TEST_F(ConveniencesTest, SymbolsWrittenInHtmlAreFoundShownAndCopiedAsPlainText) {
    TSearchPopup& popup = Find("gn");
    ASSERT_FALSE(popup.Lines().empty());
    EXPECT_EQ(popup.Lines().front().rfind("Free fall on Earth [free fall] (g\u2099)", 0), 0u)
        << popup.Lines().front();
    QTest::keyClick(popup.Field(), Qt::Key_Return);
    EXPECT_EQ(Current(form_->InputALListBox), "Free fall on Earth [free fall]");
    QTest::keyClick(Focus(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(Clipboard().find("Free fall on Earth\tg\u2099\t1\t"), std::string::npos);
    QTest::keyClick(Focus(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(Clipboard().find("| Free fall on Earth | g\u2099 | 1 |"), std::string::npos);
    EXPECT_EQ(Clipboard().find('<'), std::string::npos);
    // The listing is plain text too: the markup never shows raw.
    bool listed = false;
    for (const std::string& line : form_->AllALMemo->Lines()) {
        listed = listed || line.find("Free fall on Earth(g\u2099)") != std::string::npos;
        EXPECT_EQ(line.find("<sub>"), std::string::npos) << line;
    }
    EXPECT_TRUE(listed);

    // The per mille sign comes as text no key code names, as from a compose key.
    QLineEdit* field = Find("").Field();
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString("\u2030"), {});
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(Current(form_->InputALListBox), "permille [percentages]");
    QTest::keyClick(Focus(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(Clipboard().find("permille\t\u2030\t1\t"), std::string::npos);
}

// The number field takes no sign and no exponent; its hint sends them to the
// finder, and the conversions it names read there.
TEST_F(ConveniencesTest, TheNumberFieldsHintNamesConversionsTheFinderReads) {
    const std::string hint = form_->NumberALEdit->Widget()->toolTip().toStdString();
    EXPECT_NE(hint.find("Ctrl+F"), std::string::npos);
    int named = 0;
    for (std::size_t open = hint.find('"'); open != std::string::npos;
         open = hint.find('"', hint.find('"', open + 1) + 1)) {
        const std::string query = hint.substr(open + 1, hint.find('"', open + 1) - open - 1);
        SCOPED_TRACE(query);
        ++named;
        TSearchPopup& popup = Find(query);
        ASSERT_FALSE(popup.Lines().empty());
        EXPECT_EQ(popup.Lines().front(), "\u25B8 " + QueryAnswer(query));
        QTest::keyClick(popup.Field(), Qt::Key_Return);
        EXPECT_EQ(form_->NumberALEdit->Text(), query.substr(0, query.find(' ')));
        ExpectShowsItsOwnState();
    }
    EXPECT_EQ(named, 2);
}

// The popup holds the keyboard, so Alt+F4 must reach the window through it.
TEST_F(ConveniencesTest, AltF4InTheFinderClosesTheWindow) {
    TSearchPopup& popup = Find("mile");
    QTest::keyClick(popup.Field(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_FALSE(form_->Widget()->isVisible());
}

// F4 alone is no window command: the finder and the window stay as they are.
TEST_F(ConveniencesTest, PlainF4InTheFinderClosesNothing) {
    TSearchPopup& popup = Find("mile");
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        QTest::keyClick(popup.Field(), Qt::Key_F4, modifiers);
        EXPECT_TRUE(popup.IsOpen());
        EXPECT_TRUE(form_->Widget()->isVisible());
    }
    EXPECT_EQ(popup.Text(), "mile");
}

// The finder's list is as tall as its lines: all twelve at once without
// scrolling, and a single line shown too.
TEST_F(ConveniencesTest, TheFinderShowsEveryOneOfItsLines) {
    for (const char* text : {"meter", "10 mi to km", "km/h"}) {
        TSearchPopup& popup = Find(text);
        QApplication::processEvents();
        QListWidget* list = popup.List();
        ASSERT_GT(list->count(), 0) << text;
        EXPECT_TRUE(list->isVisible()) << text;
        const QRect shown = list->viewport()->rect();
        for (int row = 0; row < list->count(); ++row)
            EXPECT_TRUE(shown.contains(list->visualItemRect(list->item(row))))
                << text << ": line " << row << " of " << list->count() << " is cut off";
        QTest::keyClick(popup.Field(), Qt::Key_Escape);
    }
    EXPECT_EQ(Find("meter").List()->count(), 12);
}

// With nothing typed the finder lists its keys: lines to read, none of them
// to choose, by the arrows or by Return.
TEST_F(ConveniencesTest, TheListOfKeysOffersNothingToChoose) {
    const std::string answer = Answer();
    TSearchPopup& popup = Find("");
    ASSERT_EQ(popup.Lines(), TFinder::ShortcutLines());
    for (int row = 0; row < popup.List()->count(); ++row)
        EXPECT_FALSE(popup.List()->item(row)->flags() & Qt::ItemIsSelectable) << row;
    QTest::keyClick(popup.Field(), Qt::Key_Down);
    QTest::keyClick(popup.Field(), Qt::Key_PageDown);
    EXPECT_EQ(popup.CurrentLine(), -1);
    QTest::keyClick(popup.Field(), Qt::Key_Return);
    EXPECT_EQ(Answer(), answer);
}

// Both of the finder's keys open it from the window.
TEST_F(ConveniencesTest, CtrlFAndCtrlKOpenTheFinder) {
    for (Qt::Key key : {Qt::Key_F, Qt::Key_K}) {
        QTest::keyClick(Focus(), key, Qt::ControlModifier);
        ASSERT_NE(form_->Finder(), nullptr);
        EXPECT_TRUE(form_->Finder()->Popup().IsOpen())
            << QKeySequence(key).toString().toStdString();
        EXPECT_TRUE(form_->Finder()->Popup().Field()->hasFocus());
        QTest::keyClick(form_->Finder()->Popup().Field(), Qt::Key_Escape);
        EXPECT_FALSE(form_->Finder()->Popup().IsOpen());
    }
}

TEST_F(ConveniencesTest, TheFinderAppliesNamesAndMovesWithTheArrowKeys) {
    TSearchPopup& popup = Find("fahrenheight");
    ASSERT_FALSE(popup.Lines().empty());
    QTest::keyClick(popup.Field(), Qt::Key_Return);
    EXPECT_EQ(Category(), "Temperature");
    EXPECT_EQ(Current(form_->InputALListBox), "degrees Fahrenheit [scale]");
    EXPECT_NE(form_->OutputALListBox->ItemIndex(), form_->InputALListBox->ItemIndex());
    ExpectShowsItsOwnState();

    Find("mile");
    ASSERT_GE(popup.Lines().size(), 2u);
    QTest::keyClick(popup.Field(), Qt::Key_Down);
    EXPECT_EQ(popup.CurrentLine(), 1);
    QTest::keyClick(popup.Field(), Qt::Key_Up);
    EXPECT_EQ(popup.CurrentLine(), 0);
    QTest::keyClick(popup.Field(), Qt::Key_Return);
    EXPECT_EQ(Current(form_->InputALListBox), "mile [british & us]");

    Find("basalt");
    QTest::keyClick(popup.Field(), Qt::Key_Return);
    EXPECT_EQ(Category(), "Weight to Volume");
    EXPECT_NE(form_->DensityALComboBox->Line(form_->DensityALComboBox->ItemIndex()).find("asalt"),
              std::string::npos);
    ExpectShowsItsOwnState();

    // A system goes to its category line while subcategories are hidden.
    Find("troy");
    QTest::keyClick(popup.Field(), Qt::Key_Return);
    EXPECT_EQ(Category(), "Mass and Weight");
    EXPECT_FALSE(form_->ShowHTMLCheckBox->Checked());
    ExpectShowsItsOwnState();

    EXPECT_EQ(Find("").Lines(), TFinder::ShortcutLines());
    QTest::keyClick(popup.Field(), Qt::Key_Return);  // an information line does nothing
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.Field()->accessibleName().toStdString(), "Find a unit or type a conversion");
}

// Every copy form of the window's command table, from each menu and each key
// its row names; a new form fails here until it has its row below.
TEST_F(ConveniencesTest, CopyFormsFromTheMenusAndTheShortcuts) {
    Find("10 mi to km");
    QTest::keyClick(form_->Finder()->Popup().Field(), Qt::Key_Return);
    ConversionState state;
    state.number_text = "10";
    state.category_id = 2;
    state.input = ListedUnit(*form_, form_->InputALListBox->ItemIndex());
    state.output = ListedUnit(*form_, form_->OutputALListBox->ItemIndex());
    const std::vector<ListingRow> rows = ListingRows(state);
    // The copy carries no trailing blanks, not even the first line's.
    std::string listing;
    for (std::string line : form_->AllALMemo->Lines()) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        listing += line + "\n";
    }
    ASSERT_EQ(listing.rfind("10 mile =\n\nMetric\n", 0), 0u);

    const std::map<std::string_view, std::string> copied = {
        {"Copy answer", "10 mile = 16.09344 kilometer"},
        {"Copy value", "16.09344"},
        {"Copy listing", listing},
        {"Copy listing as table", ListingTable(rows)},
        {"Copy listing as Markdown", ListingMarkdown("10 mile = ", rows)},
    };
    for (const WindowCommand& command : WindowCommands()) {
        if (command.copy == nullptr) continue;
        const std::string caption(command.caption);
        SCOPED_TRACE(caption);
        const auto expected = copied.find(caption);
        ASSERT_TRUE(expected != copied.end()) << "a copy form with no row in this test";
        for (QWidget* w : MenuOwners(command)) {
            QGuiApplication::clipboard()->clear();
            ChooseFromMenu(w, caption);
            EXPECT_EQ(Clipboard(), expected->second) << w->accessibleName().toStdString();
        }
        ASSERT_NE(command.places & kAnywhere, 0u);
        for (const std::string& keys : CommandKeys(command)) {
            QGuiApplication::clipboard()->clear();
            QTest::keySequence(Focus(), QKeySequence(QString::fromStdString(keys)));
            EXPECT_EQ(Clipboard(), expected->second) << keys;
        }
    }
    EXPECT_EQ(form_->NumberALEdit->Text(), "10");  // the shortcuts typed nothing
    EXPECT_NE(ListingTable(rows).find("kilometer\tkm\t16.09344\tMetric\n"), std::string::npos);
}

// With no conversion shown (a text that is no number, and the lists rebuilt),
// every copy form is disabled in its menus and its keys copy nothing; the
// other commands stay on offer.
TEST_F(ConveniencesTest, WithNothingShownNoCopyIsOffered) {
    QGuiApplication::clipboard()->setText("abc");
    Number()->selectAll();
    Number()->paste();
    ToggleSubcategories();
    ASSERT_EQ(Answer(), "");
    for (const WindowCommand& command : WindowCommands()) {
        const std::string caption(command.caption);
        SCOPED_TRACE(caption);
        for (QWidget* w : MenuOwners(command)) {
            QMenu* menu = OpenMenu(w);
            ASSERT_NE(menu, nullptr);
            bool found = false;
            for (QAction* action : menu->actions())
                if (action->text() == QString::fromStdString(caption)) {
                    found = true;
                    EXPECT_EQ(action->isEnabled(), command.copy == nullptr);
                }
            EXPECT_TRUE(found);
            menu->close();
        }
        if (command.copy == nullptr) continue;
        for (const std::string& keys : CommandKeys(command)) {
            QGuiApplication::clipboard()->setText("<nothing>");
            QTest::keySequence(Focus(), QKeySequence(QString::fromStdString(keys)));
            EXPECT_EQ(Clipboard(), "<nothing>") << keys;
        }
    }
}

TEST_F(ConveniencesTest, SwapFromTheShortcutAndTheListsMenus) {
    const std::string in = Current(form_->InputALListBox);
    const std::string out = Current(form_->OutputALListBox);
    QTest::keyClick(Focus(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Current(form_->InputALListBox), out);
    EXPECT_EQ(Current(form_->OutputALListBox), in);
    ExpectShowsItsOwnState();
    ChooseFromMenu(form_->OutputALListBox->Widget(), "Swap units");
    EXPECT_EQ(Current(form_->InputALListBox), in);
    EXPECT_EQ(Current(form_->OutputALListBox), out);
    ExpectShowsItsOwnState();
}

// A right click opens a list's menu over the lines as they are: the line
// under the pointer is not chosen, and the conversion stays.
TEST_F(ConveniencesTest, ARightClickOnAListOpensItsMenuAndChoosesNothing) {
    QWindow* window = form_->Widget()->windowHandle();
    for (TALListBox* control : {form_->InputALListBox, form_->OutputALListBox}) {
        SCOPED_TRACE(control->Widget()->accessibleName().toStdString());
        auto* list = static_cast<QListWidget*>(control->Widget());
        const int in = form_->InputALListBox->ItemIndex();
        const int out = form_->OutputALListBox->ItemIndex();
        const std::string answer = form_->AnswerALEdit->Text();
        const QRect line = list->visualItemRect(list->item(5));
        const QPoint at = list->viewport()->mapTo(form_->Widget(), line.center());
        // Through the window, as the desktop delivers it, so that the press
        // also raises the context menu.
        QTest::mouseClick(window, Qt::RightButton, {}, at);
        QMenu* menu = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m != nullptr && m->isVisible()) menu = m;
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->actions().first()->text().startsWith("Swap units"));
        menu->close();
        EXPECT_EQ(form_->InputALListBox->ItemIndex(), in);
        EXPECT_EQ(form_->OutputALListBox->ItemIndex(), out);
        EXPECT_EQ(form_->AnswerALEdit->Text(), answer);
        // The left button still chooses.
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        EXPECT_EQ(control->ItemIndex(), 5);
        ExpectShowsItsOwnState();
    }
}

// The preview is the answer in the window's format; the finder opened again
// reads its kept text again, in the format chosen meanwhile.
TEST_F(ConveniencesTest, ThePreviewIsInTheWindowsFormatAndIsRedoneOnReopening) {
    TSearchPopup& popup = Find("10 mi to km");
    ASSERT_FALSE(popup.Lines().empty());
    EXPECT_EQ(popup.Lines().front(), "\u25B8 10 mile = 16.09344 kilometer");
    QTest::keyClick(popup.Field(), Qt::Key_Escape);
    ChooseLine(static_cast<QComboBox*>(form_->FormatALComboBox->Widget()), kFormatFixed);
    ChooseLine(static_cast<QComboBox*>(form_->PrecisionALComboBox->Widget()), 1);
    QApplication::setActiveWindow(form_->Widget());
    QTest::keyClick(Focus(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.Text(), "10 mi to km");
    EXPECT_EQ(popup.Lines().front(), "\u25B8 10 mile = 16.1 kilometer");
    // What the window's controls cannot show, Return copies, and the line says so.
    Find("1.75 m to ft in");
    EXPECT_EQ(popup.Lines().front(), "\u25B8 1.75 meter = 5 ft 8.9 in   (Return copies)");
    QTest::keyClick(popup.Field(), Qt::Key_Escape);
    ChooseLine(static_cast<QComboBox*>(form_->FormatALComboBox->Widget()), kFormatScientific);
    QApplication::setActiveWindow(form_->Widget());
    QTest::keyClick(Focus(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(popup.Lines().front(), "\u25B8 1.75 meter = 5 ft 8.8976378E+00 in   (Return copies)");
}

// A conversion that does not read shows why, on a line that Return cannot
// choose: after it there is no current line, and Return changes nothing.
TEST_F(ConveniencesTest, AfterAnErrorNoLineIsCurrent) {
    // Whatever starts like a number is meant as a conversion.
    for (const char* text :
         {"10 mlie to km", ".5 mlie to km", "-5 mlie to km", "+5 mlie to km", "5 gallon"}) {
        SCOPED_TRACE(text);
        TSearchPopup& popup = Find(text);
        ASSERT_FALSE(popup.Lines().empty());
        EXPECT_EQ(popup.Lines().front().find("\u25B8"), std::string::npos);
        EXPECT_EQ(popup.Lines().front().find(text[0] == '5' ? "nothing to convert to"
                                                            : "unknown unit \"mlie\""),
                  0u);
        EXPECT_EQ(popup.CurrentLine(), -1);
        const std::string answer = form_->AnswerALEdit->Text();
        QTest::keyClick(popup.Field(), Qt::Key_Return);
        EXPECT_TRUE(popup.IsOpen());
        EXPECT_EQ(form_->AnswerALEdit->Text(), answer);
        QTest::keyClick(popup.Field(), Qt::Key_Escape);
    }
}

// Each name says what it is: a unit its symbol and category, a system its
// category, a substance its table.
TEST_F(ConveniencesTest, TheFinderSaysWhatEachNameIs) {
    const std::pair<const char*, const char*> cases[] = {
        {"troy", "Troy  \u2013  system in Mass and Weight"},
        {"basalt", "basalt, solid  \u2013  substance in Weight to Volume"},
        {"allspice", "allspice  \u2013  substance in Cooking"},
        {"fuel economy", "Fuel Economy  \u2013  category"},
        {"kilometer", "kilometer [metric] (km)  \u2013  Distance and Length"},
        {"league", "league [british & us]  \u2013  Distance and Length"},  // no symbol
    };
    for (const auto& [text, line] : cases) {
        const std::vector<std::string> lines = Find(text).Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << text;
    }
}

// A unit chosen in the finder that the output already shows moves the output
// on, to the first line or, from the first line, the second.
TEST_F(ConveniencesTest, AUnitChosenAsTheOutputMovesTheOutputOn) {
    QTest::keyClick(Find("10 mi to km").Field(), Qt::Key_Return);
    auto* output = static_cast<QListWidget*>(form_->OutputALListBox->Widget());
    for (const int line : {output->count() - 1, 0}) {
        ClickRow(output, line);
        const std::string unit = Current(form_->OutputALListBox);
        QTest::keyClick(Find(unit).Field(), Qt::Key_Return);
        EXPECT_EQ(Current(form_->InputALListBox), unit);
        EXPECT_EQ(form_->OutputALListBox->ItemIndex(), line == 0 ? 1 : 0) << unit;
        // The answer is in the output's unit.
        const std::string out = Current(form_->OutputALListBox);
        const std::string answer = form_->AnswerALEdit->Text();
        const std::string name = " " + out.substr(0, out.find(" ["));
        EXPECT_EQ(answer.substr(answer.size() - std::min(answer.size(), name.size())), name)
            << answer;
    }
}

// Two masses with a substance chosen alone: the output becomes a volume of
// the input's system, the first volume only where that system has none.
TEST_F(ConveniencesTest, ASubstanceAlonePairsTheMassWithAVolumeOfItsSystem) {
    QTest::keyClick(Find("2 cups flour to g").Field(), Qt::Key_Return);
    auto click = [&](TALListBox* control, const std::string& line) {
        for (int i = 0; i < control->Count(); ++i)
            if (control->Line(i) == line)
                return ClickRow(static_cast<QListWidget*>(control->Widget()), i);
        FAIL() << "no unit line " << line;
    };
    const struct {
        const char* input;
        const char* output;
        const char* volume;
    } cases[] = {
        {"ounce [u.s. & british]", "kilogram [european]", "cup [u.s. & british]"},
        {"gram [european]", "pound [u.s. & british]", "cup [european]"},
    };
    for (const auto& c : cases) {
        click(form_->InputALListBox, c.input);
        click(form_->OutputALListBox, c.output);
        QTest::keyClick(Find("rice, uncooked").Field(), Qt::Key_Return);
        EXPECT_EQ(Current(form_->InputALListBox), c.input);
        EXPECT_EQ(Current(form_->OutputALListBox), c.volume) << c.input;
    }
}

// Page Down and Page Up move the current line a page at a time while the
// typing stays in the field.
TEST_F(ConveniencesTest, TheFinderPagesThroughItsLines) {
    TSearchPopup& popup = Find("meter");
    const int last = static_cast<int>(popup.Lines().size()) - 1;
    EXPECT_EQ(last, 11);  // the twelve best names
    EXPECT_EQ(popup.CurrentLine(), 0);
    QTest::keyClick(popup.Field(), Qt::Key_PageDown);
    const int page = popup.CurrentLine();
    EXPECT_GT(page, 1);
    for (int i = 0; i < 20; ++i) QTest::keyClick(popup.Field(), Qt::Key_PageDown);
    EXPECT_EQ(popup.CurrentLine(), last);
    QTest::keyClick(popup.Field(), Qt::Key_PageUp);
    EXPECT_EQ(popup.CurrentLine(), last - page);
    for (int i = 0; i < 20; ++i) QTest::keyClick(popup.Field(), Qt::Key_PageUp);
    EXPECT_EQ(popup.CurrentLine(), 0);
    EXPECT_EQ(popup.Text(), "meter");
    EXPECT_TRUE(popup.Field()->hasFocus());
}

// Nothing to copy leaves the clipboard as it was, from the keys and the menus.
TEST_F(ConveniencesTest, ACopyOfNothingLeavesTheClipboard) {
    TSearchPopup& popup = Find("-500 C to K");
    QTest::keyClick(popup.Field(), Qt::Key_Return);
    ASSERT_EQ(form_->AnswerALEdit->Text(), kBelowAbsoluteZeroAnswer);
    QGuiApplication::clipboard()->setText("kept");
    QTest::keyClick(Focus(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Clipboard(), "kept");
    QMenu* menu = OpenMenu(form_->AnswerALEdit->Widget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        if (action->text() == "Copy value") {
            EXPECT_FALSE(action->isEnabled());
        }
        if (action->text() == "Copy answer") {
            EXPECT_TRUE(action->isEnabled());
        }
    }
    menu->close();
    EXPECT_EQ(Clipboard(), "kept");
}

TEST_F(ConveniencesTest, TheAnswersHintShowsTheRatioBothWays) {
    Find("10 mi to km");
    QTest::keyClick(form_->Finder()->Popup().Field(), Qt::Key_Return);
    QWidget* answer = form_->AnswerALEdit->Widget();
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), answer->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(answer, &help);
    EXPECT_EQ(QToolTip::text().toStdString(),
              "1 mile [british & us] = 1.609344 kilometer [metric]\n"
              "1 kilometer [metric] = 0.62137119223733397 mile [british & us]");
    QToolTip::hideText();
}

// Between a mass and a volume the hint ends on the density and the substance
// that gives it, the table's first row as much as any other.
TEST_F(ConveniencesTest, TheAnswersHintNamesTheSubstanceOfItsDensity) {
    Find("1 cup of allspice to g");
    QTest::keyClick(form_->Finder()->Popup().Field(), Qt::Key_Return);
    ASSERT_EQ(form_->DensityALComboBox->ItemIndex(), 0);
    QWidget* answer = form_->AnswerALEdit->Widget();
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), answer->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(answer, &help);
    const std::string hint = QToolTip::text().toStdString();
    EXPECT_EQ(hint.substr(hint.rfind('\n') + 1), "density: allspice 0.42 kg/l");
    QToolTip::hideText();
}

// The finder's lines for each text of finder.txt, the line it makes current,
// and the window after Return (or the clipboard, where Return copies), on
// record in finder.out. Rewrite the record after a deliberate change with
// QUORVEL_UPDATE_GOLDEN=1 and read its diff.
TEST_F(ConveniencesTest, TheFinderShowsAndAppliesWhatIsOnRecord) {
    const std::string folder = std::string(QUORVEL_SOURCE_DIR) + "/tests/app/";
    std::ifstream cases(folder + "finder.txt");
    ASSERT_TRUE(cases.good());
    std::ostringstream got;
    std::string text;
    while (std::getline(cases, text)) {
        if (text.empty() || text[0] == '#') continue;
        QGuiApplication::clipboard()->setText("<nothing>");
        TSearchPopup& popup = Find(text);
        got << "> " << text << "\n";
        const std::vector<std::string> lines = popup.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            got << (static_cast<int>(i) == popup.CurrentLine() ? "* " : "  ") << lines[i] << "\n";
        QTest::keyClick(popup.Field(), Qt::Key_Return);
        got << "= " << Category() << " | " << Current(form_->InputALListBox) << " | "
            << Current(form_->OutputALListBox) << " | " << form_->NumberALEdit->Text() << " | "
            << Answer();
        if (form_->DensityALComboBox->Enabled())
            got << " | " << CurrentLine(form_->DensityALComboBox);
        if (Clipboard() != "<nothing>") got << " | copied: " << Clipboard();
        got << "\n";
        if (popup.IsOpen()) QTest::keyClick(popup.Field(), Qt::Key_Escape);
    }
    const std::string record = folder + "finder.out";
    if (std::getenv("QUORVEL_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(record) << got.str();
        return;
    }
    std::ifstream in(record);
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(got.str(), expected.str())
        << "(rewrite with QUORVEL_UPDATE_GOLDEN=1 and review the diff of tests/app/finder.out)";
}

}  // namespace
