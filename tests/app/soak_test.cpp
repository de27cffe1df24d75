// SPDX-License-Identifier: GPL-3.0-or-later
// Random use of the real window: a seeded stream of user actions (every
// control, refused keys, garbage pastes, the About box) with the window's
// promises checked after each one. A failure names the seed and the action, so
// the sequence can be replayed with QUORVEL_SOAK_SEED.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>

#include "about/about_unit.h"
#include "app/commands.h"
#include "app/finder.h"
#include "engine/forms.h"
#include "engine/number_text.h"
#include "gui_support.h"
#include "main_unit.h"
#include "platform/search_popup.h"
#include "platform/shell.h"
#include "window_fixture.h"

namespace {

// Total actions of a run, shared by the seeds; the sanitizer run asks for fewer.
long ActionsPerSeed(int seeds) {
    const char* total = std::getenv("QUORVEL_SOAK_ACTIONS");
    const long actions = total ? std::atol(total) : 100000;
    return std::max(1L, actions / seeds);
}

// clang-format off
const char* const kPastes[] = {
    "",           "-1",        "1e308",      "-1e4931",    "1e5000",     "1e-5000",    "0",
    "-0",         ".",         "-.",         "12345678901234567890123456789", "abc", "1,5",
    " 42 ",       "0x1F",      "inf",        "nan",        "-273.16",    "1e-20",      "9.22e11",
    "99999999999999999999e4900", "2.5e-3",   "\t1",        "++1",        "1e",         "..1",
};
// clang-format on

// A key press as the keyboard delivers it: letters and symbols with their
// text, control characters as Ctrl+letter, the named control keys as such.
void TypeChar(QWidget* widget, char c) {
    int key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (c == 8)
        key = Qt::Key_Backspace;
    else if (c == 9)
        key = Qt::Key_Tab;
    else if (c == 13)
        key = Qt::Key_Return;
    else if (c == 27)
        key = Qt::Key_Escape;
    else if (c >= 1 && c <= 26) {
        key = Qt::Key_A + (c - 1);
        modifiers = Qt::ControlModifier;
    } else if (c >= 'a' && c <= 'z')
        key = Qt::Key_A + (c - 'a');
    else if (c >= 32 && c <= 126)
        key = c;
    const QString text(QChar(static_cast<char16_t>(static_cast<unsigned char>(c))));
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

class Soak {
public:
    explicit Soak(unsigned seed) : random_(seed) {
        form_ = std::make_unique<T_mainForm>();
        about_ = std::make_unique<TAboutBox>();
        form_->Show();
        QApplication::setActiveWindow(form_->Widget());  // its shortcuts need it
    }

    /// One random action; returns its description for the failure message.
    std::string Act() {
        // Ctrl+F typed anywhere opens the finder; the user closes it before
        // turning to the window again.
        if (form_->Finder() != nullptr && form_->Finder()->IsOpen())
            QTest::keyClick(form_->Finder()->Popup().Field(), Qt::Key_Escape);
        const int pick = Uniform(0, 114);
        if (pick >= 110) return pick == 114 ? Swap() : Copy();
        if (pick >= 105) return UseFinder();
        if (pick >= 100) return PressReturn();
        if (pick < 8) return ChooseCombo(form_->CategoriesALComboBox, "category");
        if (pick < 10) {
            QWidget* box = form_->ShowHTMLCheckBox->Widget();
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            return "toggle subcategories";
        }
        if (pick < 30)
            return ListAction(Uniform(0, 1) ? form_->InputALListBox : form_->OutputALListBox);
        if (pick < 60) return TypeKey();
        if (pick < 70) return Delete();
        if (pick < 80) return Paste();
        if (pick < 86) return ChooseCombo(form_->FormatALComboBox, "format");
        if (pick < 92) return ChooseCombo(form_->PrecisionALComboBox, "precision");
        if (pick < 99) return ChooseCombo(form_->DensityALComboBox, "substance");
        QTimer::singleShot(0, [this] { about_->Widget()->close(); });
        QTest::mouseClick(form_->AboutALButton->Widget(), Qt::LeftButton);
        return "about box";
    }

    /// The window's promises; an empty text when all hold.
    std::string Check() {
        std::ostringstream problem;
        TALListBox* in = form_->InputALListBox;
        TALListBox* out = form_->OutputALListBox;
        if (in->Count() != static_cast<int>(form_->ShownUnits().size()) ||
            out->Count() != in->Count())
            return "lists and ShownUnits differ in length";
        for (int i = 0; i < in->Count(); ++i) {
            const std::string expected = UnitListLine(ListedUnit(*form_, i));
            if (in->Line(i) != expected || out->Line(i) != expected)
                return "list line " + std::to_string(i) + " is not " + expected;
        }
        if (in->ItemIndex() < 0 || in->ItemIndex() >= in->Count() || out->ItemIndex() < 0 ||
            out->ItemIndex() >= out->Count())
            return "a list has no valid selected line";
        const int line = form_->CategoriesALComboBox->ItemIndex();
        if (line < 0 || line >= static_cast<int>(form_->CategoryChoices().size()))
            return "no category line selected";
        const T_category& choice = form_->CategoryChoices()[static_cast<std::size_t>(line)];

        const std::string answer = form_->AnswerALEdit->Text();
        std::vector<std::string> listing;
        for (const QString& l : form_->AllALMemo->Editor()->toPlainText().split('\n'))
            listing.push_back(l.toStdString());

        if (ReadNumber(form_->NumberALEdit->Text())) {
            // A number on show: the window must show exactly the engine's
            // conversion of what its controls hold now.
            const ConversionState state = *ControlsState(*form_);
            const std::optional<Conversion> expected = Convert(state);
            if (!expected) return "engine refused a number the window accepted";
            if (answer != expected->answer)
                return "answer \"" + answer + "\" is not \"" + expected->answer + "\"";
            if (listing != PlainListing(expected->listing, expected->rows))
                return "listing differs from the engine's";
            // The answer's value is the output unit's line of the listing.
            if (answer != kBelowAbsoluteZeroAnswer) {
                const std::string value =
                    answer.substr(answer.find(" = ") + 3, answer.size() - answer.find(" = ") - 4 -
                                                              state.output.name.size());
                bool found = false;
                for (const std::string& l : listing)
                    // The value stands after the last blank: in column 45 by
                    // characters, which a plain symbol's bytes may shift.
                    if (l.size() > 44 &&
                        l.compare(3, state.output.name.size(), state.output.name) == 0 &&
                        l.substr(l.rfind(' ') + 1) == value)
                        found = true;
                if (!found) return "answer value " + value + " is on no line of its unit";
            }
        } else if (!(listing.size() == 1 && listing[0].empty())) {
            // No number: what is shown is an earlier conversion of this very
            // category line, or nothing.
            for (std::size_t i = 1; i < listing.size(); ++i) {
                const std::string& l = listing[i];
                if (l.empty() || l.rfind("   ", 0) == 0) continue;
                bool heading_ok = false;
                for (const T_unit& u : Units)
                    if (ListedUnder(u, choice.id, choice.subcategory_id) &&
                        Subcategories[static_cast<std::size_t>(FindSubcategory(u.subcategory_id))]
                                .name == l)
                        heading_ok = true;
                if (!heading_ok) return "heading \"" + l + "\" does not belong to " + choice.name;
            }
            if (answer.empty() || answer.rfind(listing[0], 0) != 0) {
                if (answer != kBelowAbsoluteZeroAnswer)
                    return "answer and listing come from different conversions";
            }
        }
        if (!about_problem_.empty()) return about_problem_;
        if (!copy_problem_.empty()) return copy_problem_;
        if (!g_error_reports.empty()) return "error report: " + g_error_reports.front().second;
        return "";
    }

private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    std::string ChooseCombo(TALComboBox* combo, const char* what) {
        if (!combo->Enabled() || combo->Count() == 0) return std::string(what) + " (disabled)";
        const int line = Uniform(0, combo->Count() - 1);
        ChooseLine(static_cast<QComboBox*>(combo->Widget()), line);
        return std::string(what) + " line " + std::to_string(line);
    }

    std::string ListAction(TALListBox* list) {
        auto* widget = static_cast<QListWidget*>(list->Widget());
        if (Uniform(0, 1) == 0) {
            const int row = Uniform(0, list->Count() - 1);
            ClickRow(widget, row);
            return "click row " + std::to_string(row);
        }
        static const Qt::Key keys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[Uniform(0, 5)];
        QTest::keyClick(widget, key);
        return "list key " + std::to_string(static_cast<int>(key));
    }

    // Return in any control; only the About button may open the About box.
    std::string PressReturn() {
        TControl* const controls[] = {
            form_->CategoriesALComboBox, form_->ShowHTMLCheckBox,    form_->DensityALComboBox,
            form_->FormatALComboBox,     form_->PrecisionALComboBox, form_->NumberALEdit,
            form_->AnswerALEdit,         form_->AllALMemo,           form_->AboutALButton,
            form_->InputALListBox,       form_->OutputALListBox};
        TControl* control = controls[Uniform(0, static_cast<int>(std::size(controls)) - 1)];
        const std::string name = control->Widget()->accessibleName().toStdString();
        if (!control->Enabled()) return "return in " + name + " (disabled)";
        bool opened = false;
        QObject guard;
        QTimer::singleShot(0, &guard, [&] {
            if (!about_->Widget()->isVisible()) return;
            opened = true;
            about_->Widget()->close();
        });
        control->Widget()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control->Widget(), Qt::Key_Return);
        QApplication::processEvents();
        if (opened != (control == form_->AboutALButton))
            about_problem_ =
                "Return in " + name + (opened ? " opened" : " did not open") + " the About box";
        return "return in " + name;
    }

    std::string UseFinder() {
        static const char* const texts[] = {"10 mi to km",
                                            "-40 F in C",
                                            "2 cups flour to g",
                                            "250 g granulated sugar in cup",
                                            "100 km/h to mph",
                                            "30 mpg to l/100 km",
                                            "5 ft 3 in to cm",
                                            "1.75 m to ft in",
                                            "3.7 in to 1/16 in",
                                            "1e5000 m to ft",
                                            "-500 C in K",
                                            "mile",
                                            "lenght",
                                            "fahrenheight",
                                            "troy",
                                            "basalt",
                                            "flour",
                                            "cup",
                                            "Mm",
                                            "kg",
                                            "10 mile to kg",
                                            "ten mile to km",
                                            "",
                                            "x",
                                            "°C",
                                            "1 to",
                                            "0 l/100km to mpg"};
        QWidget* focus = Refocus();
        QTest::keyClick(focus, Qt::Key_F, Qt::ControlModifier);
        TSearchPopup& popup = form_->Finder()->Popup();
        popup.Field()->clear();
        const std::string text = texts[Uniform(0, static_cast<int>(std::size(texts)) - 1)];
        QTest::keyClicks(popup.Field(), QString::fromStdString(text));
        const int how = Uniform(0, 3);
        if (how == 0)
            QTest::keyClick(popup.Field(), Qt::Key_Escape);
        else if (how == 1)
            QTest::keyClick(popup.Field(), Qt::Key_Return, Qt::ControlModifier);
        else {
            if (how == 3) QTest::keyClick(popup.Field(), Qt::Key_Down);
            QTest::keyClick(popup.Field(), Qt::Key_Return);
        }
        popup.Close();
        return "finder \"" + text + "\" way " + std::to_string(how);
    }

    // A copy command of the window's table, by its first keys: the clipboard
    // must hold the engine's texts for what the window shows. The five forms
    // are checked against texts worked out here; a form added later is
    // soaked against its row's own text.
    std::string Copy() {
        std::vector<const WindowCommand*> copies;
        for (const WindowCommand& c : WindowCommands())
            if (c.copy != nullptr && (c.places & kAnywhere) != 0) copies.push_back(&c);
        const WindowCommand& command =
            *copies[static_cast<std::size_t>(Uniform(0, static_cast<int>(copies.size()) - 1))];
        const std::string keys = CommandKeys(command).front();
        QGuiApplication::clipboard()->setText("<nothing>");
        QTest::keySequence(Refocus(), QKeySequence(QString::fromStdString(keys)));
        const std::string got = QGuiApplication::clipboard()->text().toStdString();
        const std::string answer = form_->AnswerALEdit->Text();
        // As the memo shows it (symbols in plain text), less trailing blanks.
        std::string listing;
        for (std::string line : form_->AllALMemo->Lines()) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            listing += line + "\n";
        }
        std::string expected = "<nothing>";
        if (keys == "Ctrl+Shift+C" && !answer.empty()) expected = answer;
        if (!form_->AllALMemo->Lines().empty() && !answer.empty()) {
            if (keys == "Ctrl+Shift+L") expected = listing;
            // Rows of a listing that the window shows for its controls now.
            if (std::optional<ConversionState> state = ControlsState(*form_);
                state && ReadNumber(state->number_text)) {
                if (keys == "Ctrl+Shift+N") expected = ResultText(*state).value_or("<nothing>");
                if (keys == "Ctrl+Shift+T") expected = ListingTable(ListingRows(*state));
                if (keys == "Ctrl+Shift+M")
                    expected =
                        ListingMarkdown(form_->AllALMemo->Lines().front(), ListingRows(*state));
                static const std::string_view kWorkedOut[] = {
                    "Ctrl+Shift+C", "Ctrl+Shift+N", "Ctrl+Shift+L", "Ctrl+Shift+T", "Ctrl+Shift+M"};
                if (std::find(std::begin(kWorkedOut), std::end(kWorkedOut), keys) ==
                    std::end(kWorkedOut))
                    expected = command.copy(*state).value_or("<nothing>");
            } else if (keys != "Ctrl+Shift+L") {
                return "copy (earlier output on show)";
            }
        }
        if (got != expected) copy_problem_ = "copy " + keys + " gave \"" + got.substr(0, 80) + "\"";
        return "copy " + keys;
    }

    std::string Swap() {
        QTest::keyClick(Refocus(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        return "swap";
    }

    // The window's shortcuts act in the active window, where the user types.
    QWidget* Refocus() {
        QApplication::setActiveWindow(form_->Widget());
        QWidget* focus = form_->NumberALEdit->Widget();
        focus->setFocus();
        return focus;
    }

    std::string TypeKey() {
        QLineEdit* edit = form_->NumberALEdit->LineEdit();
        edit->setCursorPosition(Uniform(0, static_cast<int>(edit->text().size())));
        if (Uniform(0, 3) == 0) edit->selectAll();
        const int kind = Uniform(0, 9);
        if (kind < 6) {
            const char c = "0123456789.."[Uniform(0, 11)];
            TypeChar(edit, c);
            return std::string("type ") + c;
        }
        const char c = static_cast<char>(Uniform(1, 126));  // anything, control characters included
        TypeChar(edit, c);
        return "type code " + std::to_string(static_cast<int>(c));
    }

    std::string Delete() {
        QLineEdit* edit = form_->NumberALEdit->LineEdit();
        edit->setCursorPosition(Uniform(0, static_cast<int>(edit->text().size())));
        if (Uniform(0, 4) == 0) edit->selectAll();
        QTest::keyClick(edit, Uniform(0, 1) ? Qt::Key_Backspace : Qt::Key_Delete);
        return "delete";
    }

    std::string Paste() {
        std::string text;
        if (Uniform(0, 3) == 0) {
            const int digits = Uniform(1, 400);  // huge numbers too
            text = Uniform(0, 1) ? "-" : "";
            for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + Uniform(0, 9));
            if (Uniform(0, 1)) text += "e" + std::to_string(Uniform(-6000, 6000));
        } else {
            text = kPastes[Uniform(0, static_cast<int>(std::size(kPastes)) - 1)];
        }
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        QLineEdit* edit = form_->NumberALEdit->LineEdit();
        if (Uniform(0, 1)) edit->selectAll();
        edit->paste();
        return "paste \"" + text.substr(0, 40) + "\"";
    }

    std::string about_problem_;
    std::string copy_problem_;
    std::mt19937 random_;
    std::unique_ptr<T_mainForm> form_;
    std::unique_ptr<TAboutBox> about_;
};

class SoakTest : public testing::TestWithParam<unsigned> {};

TEST_P(SoakTest, RandomUseKeepsEveryPromise) {
    g_error_reports.clear();
    SetShellExecuteHook([](const ShellCall&) {});
    const char* replay = std::getenv("QUORVEL_SOAK_SEED");
    const unsigned seed =
        replay ? static_cast<unsigned>(std::strtoul(replay, nullptr, 10)) : GetParam();
    const long actions = ActionsPerSeed(4);
    Soak soak(seed);
    ASSERT_EQ(soak.Check(), "") << "seed " << seed << ", at start";
    std::string last;
    for (long i = 0; i < actions; ++i) {
        last = soak.Act();
        const std::string problem = soak.Check();
        ASSERT_EQ(problem, "") << "seed " << seed << ", action " << i << " (" << last << ")";
    }
    std::printf("soak seed %u: %ld actions\n", seed, actions);
    SetShellExecuteHook({});
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
