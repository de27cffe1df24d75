// The main window. The flow of every conversion: the typed text and the
// selected lines are read into a ConversionState, the engine converts it, and
// the answer line and the listing are written back. The window builds and
// wires; it does no arithmetic or formatting of its own.
#pragma once

#include <string>
#include <vector>

#include "catalogue/data_unit.h"
#include "engine/conversion.h"
#include "platform/controls.h"

class T_mainForm : public TForm {
public:
    T_mainForm();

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
    std::string get_result(int mode, long double number, long double ratio) const;

    void CategoriesALComboBoxChange(TObject* sender);
    void ShowHTMLCheckBoxClick(TObject* sender);
    void InputALListBoxClick(TObject* sender);
    void OutputALListBoxClick(TObject* sender);
    void NumberALEditKeyPress(TObject* sender, char& key);
    void NumberALEditChange(TObject* sender);
    void DensityALComboBoxChange(TObject* sender);
    void FormatALComboBoxChange(TObject* sender);
    void PrecisionALComboBoxChange(TObject* sender);
    void AboutALButtonClick(TObject* sender);
    void LogoImageClick(TObject* sender);

private:
    void BuildControls();
    void WireEvents();
    /// The selected category line, or null when the selector has none.
    const T_category* SelectedChoice() const;
    /// The conversion's inputs as the controls hold them; false when a list
    /// has no selected unit (nothing to convert then).
    bool ReadState(ConversionState& state) const;
    void ShowConversion();

    /// Set while a change of category resets the number, whose change event
    /// must not start a conversion of its own.
    bool resetting_number_ = false;
};

/// One entry per line of the category selector.
extern std::vector<T_category> CategoryChoices;
