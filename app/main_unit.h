// SPDX-License-Identifier: GPL-3.0-or-later
// The main window. The flow of every conversion: the typed text and the
// selected lines are read into a ConversionState, the engine converts it, and
// the answer line and the listing are written back. The window builds and
// wires; it does no arithmetic or formatting of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/data_unit.h"
#include "engine/conversion.h"
#include "platform/controls.h"
#include "reader/query.h"

class TAboutBox;
class TFinder;
struct WindowCommand;

class T_mainForm : public TForm {
public:
    T_mainForm();
    ~T_mainForm() override;

    TAdvPanel* MainAdvPanel;
    TAdvPanel* LeftAdvPanel;
    TALComboBox* CategoriesALComboBox;
    TALCheckBox* ShowHTMLCheckBox;
    TALComboBox* DensityALComboBox;
    TLabel* FormatLabel;
    TALComboBox* FormatALComboBox;
    TLabel* PrecisionLabel;
    TALComboBox* PrecisionALComboBox;
    TALEdit* NumberALEdit;
    TLabel* Label1;
    TALEdit* AnswerALEdit;
    TAdvPanel* AdvPanel2;
    THTMLabel* CategoryHTMLabel;
    TALListBox* InputALListBox;
    TALListBox* OutputALListBox;
    TAdvPanel* MenuAdvPanel;
    TImage* LogoImage;
    TALButton* AboutALButton;
    TAdvPanel* RightAdvPanel;
    THTMLabel* CategoryHTMLabel2;
    TALMemo* AllALMemo;

    void FormCreate();
    void fill_select();
    void fill_title();
    void fill_sub();
    void calc();
    void calc_temp();
    void calc_volume();
    /// The engine's get_result with the selected format and decimals; the window's
    /// own conversions go through Convert, and it stays as a name the design gives.
    std::string get_result(int mode, Real number, Real ratio) const;

    void CategoriesALComboBoxChange(TObject* sender);
    void ShowHTMLCheckBoxClick(TObject* sender);
    void InputALListBoxClick(TObject* sender);
    void OutputALListBoxClick(TObject* sender);
    void NumberALEditKeyPress(TObject* sender, char& key);
    void NumberALEditChange(TObject* sender);
    /// Beyond the design: a character the number field dropped is said at
    /// once, by the field and to a screen reader.
    void NumberALEditKeyRefused(TObject* sender, char key);
    /// Beyond the design: the designed size is the smallest; the room a
    /// larger window adds goes to the unit lists and the listing.
    void FormResize(TObject* sender);
    void DensityALComboBoxChange(TObject* sender);
    void FormatALComboBoxChange(TObject* sender);
    void PrecisionALComboBoxChange(TObject* sender);
    void AboutALButtonClick(TObject* sender);
    void LogoImageClick(TObject* sender);

    // Beyond the laid-out window: the finder, the copy forms, swapping the
    // units and the answer's hint. They reach the window's state only through
    // the handlers above, so every rule of the window still holds.
    void OpenFinder();
    /// Null until the finder is first opened.
    TFinder* Finder() const { return finder_.get(); }
    /// Sets category, substance, units and number so that the window shows the
    /// conversion of a simple query.
    void ApplyQuery(const query::Query& q);
    /// A query from outside (quorvel --query): applied as the finder's Return
    /// applies it when the window can show it, else the finder opens with it.
    void ShowQuery(const std::string& text);
    /// A unit becomes the input unit of its category; a category or
    /// subcategory is selected; a substance is selected with its category.
    void ApplyCandidate(const query::Candidate& c);
    void SwapUnits();
    /// Runs a row of the window's command table (app/commands.h): its action,
    /// or the copy of its form of the conversion shown.
    void RunCommand(const WindowCommand& command);
    /// False for a copy with nothing to copy.
    bool Offers(const WindowCommand& command) const;
    /// The ratio or formula behind the answer line, one line each.
    std::string AnswerHint() const;

    /// One entry per line of the category selector.
    const std::vector<T_category>& CategoryChoices() const { return choices_; }
    /// Positions in SortedUnits of the units in the two unit lists.
    const std::vector<std::int32_t>& ShownUnits() const { return shown_units_; }
    /// The density table on offer, line for line as the substance selector lists it.
    const std::vector<T_substance>& Substances() const { return substances_; }

private:
    void BuildControls();
    void BuildSelectorPanel();
    void BuildListsPanel();
    void BuildMenuPanel();
    void BuildListingPanel();
    void WireEvents();
    void WireConveniences();
    /// Selects the whole category line of `category_id` (or its subcategory
    /// line when subcategories are shown) the way a user's pick does.
    void SelectCategory(int category_id, int subcategory_id);
    /// Selects the unit Units[unit] in a list the way a user's click does.
    void SelectUnit(TALListBox* list, int unit);
    /// Makes the two lists a mass and a volume, so that the substance counts.
    void PairMassWithVolume();
    /// The selected category line, or null when the selector has none.
    const T_category* SelectedChoice() const;
    /// The conversion's inputs as the controls hold them; false when a list
    /// has no selected unit (nothing to convert then).
    bool ReadState(ConversionState& state) const;
    void ShowConversion();
    /// A selector line as a screen reader should hear it: a system line says
    /// its category, which the screen shows only by indenting it.
    static std::string SpokenChoice(const T_category& choice);

    std::vector<T_category> choices_;
    std::vector<std::int32_t> shown_units_;
    std::vector<T_substance> substances_;
    /// Set while a change of category resets the number, whose change event
    /// must not start a conversion of its own.
    bool resetting_number_ = false;
    /// The state whose conversion the answer line and the listing show.
    std::optional<ConversionState> shown_;
    std::unique_ptr<TFinder> finder_;
    /// The About box when the window made it: the program makes none before
    /// the button asks for one, so start-up stays lean.
    std::unique_ptr<TAboutBox> about_;
};
