// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_unit.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>
#include <variant>

#include "about/about_unit.h"
#include "about/links.h"
#include "about/u_versioninfo.h"
#include "app/commands.h"
#include "app/finder.h"
#include "app/logo.h"
#include "base/quoted.h"
#include "engine/format.h"
#include "engine/forms.h"
#include "engine/number_text.h"
#include "platform/application.h"
#include "platform/look.h"
#include "platform/shell.h"

namespace {

constexpr const char* kAllUnits = " <FONT color=\"#FF0000\">All units</font>";
constexpr const char* kNotANumber = "Not a number: the answer is still that of the last number";

// What the number field says of a character it does not take: why, what it
// takes, and where a negative number or an exponent can be typed.
std::string RefusedKeyCue(char key, const std::string& text) {
    std::string why;
    if (key == '.')
        why = text.empty() ? "Type a digit before the point: 0.5."
                           : "The number has its point already.";
    else if (key == ',')
        why = "A comma is not taken: the decimal point is \".\".";
    else if (key == '-' || key == '+')
        why = "A sign is not taken here.";
    else if (key == 'e' || key == 'E')
        why = "An exponent is not taken here.";
    else if (key == ' ')
        why = "A space is not taken here.";
    else if (key > ' ' && key < '\x7F')
        why = Quoted(std::string_view(&key, 1)) + " is not taken here.";
    else
        why = "That character is not taken here.";
    const std::vector<std::string>& finder = TFinder::OpenKeys();
    return why + " This field takes digits and one decimal point; the finder (" +
           (finder.empty() ? std::string() : finder.front()) + ") reads \"-40 F\" or \"1e5 m\".";
}

// The window was laid out for a narrow sans serif; DejaVu's condensed face
// keeps the labels within their places (falling back to the normal face).
constexpr const char* kPanelFont = kPanelFontFamily;
QFont PixelFont(const char* family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    if (family == kPanelFont) font.setStretch(QFont::Condensed);
    return font;
}

// The listing's face: its advance is half its height, so that a line of the
// listing in the Auto and Scientific formats (value in column 45, up to 23
// characters of value) fits the memo without scrolling.
QFont ListingFont() {
    QFont font;
    font.setFamilies({kListingFontFamily, kListingFallbackFamily});
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(9);
    font.setBold(true);
    return font;
}

// The look of the selectors, edits, lists and the memo: borders and scroll
// bars in #CFCFDE on cream, drop-down arrows in #4D8561. A control with the
// focus shows it by a blue border; a number that does not read, by a red one.
// Style sheets draw arrows and ticks only as pictures: they are linked in.
// Every background here comes with its text colour, in every state, so that
// a dark desktop palette changes nothing in the window.
const char* const kControlStyle =
    "QLabel, QCheckBox { color: @text; }"
    "QComboBox, QLineEdit, QListWidget, QPlainTextEdit {"
    " background: @cream; color: @text; border: 1px solid @border;"
    " selection-background-color: @deepviolet; selection-color: @white; }"
    "QComboBox:focus, QLineEdit:focus, QListWidget:focus, QPlainTextEdit:focus {"
    " border: 1px solid @focus; }"
    "QComboBox:disabled, QLineEdit:disabled { color: #8A8A99; background: #F3F1EA; }"
    "QLineEdit[warning=\"true\"] { border: 1px solid #D8341E; background: #FFE8E3; }"
    "QComboBox::drop-down { border-left: 1px solid @border; width: 16px; }"
    "QComboBox::down-arrow { image: url(:/glyphs/combo-down.xpm); }"
    "QComboBox::down-arrow:disabled { image: url(:/glyphs/combo-down-disabled.xpm); }"
    "QComboBox QAbstractItemView { background: @cream; color: #000000; border: 1px solid @border;"
    " selection-background-color: @deepviolet; selection-color: @white; outline: 0; }"
    "QScrollBar { background: @cream; border: 1px solid @border; }"
    "QScrollBar:vertical { width: 12px; margin: 12px 0 12px 0; }"
    "QScrollBar:horizontal { height: 12px; margin: 0 12px 0 12px; }"
    "QScrollBar::handle { background: @border; }"
    "QScrollBar::handle:vertical { min-height: 16px; } QScrollBar::handle:horizontal { min-width: "
    "16px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { background: @cream; border: 1px solid @border; }"
    "QScrollBar::add-line:vertical { height: 12px; subcontrol-position: bottom; subcontrol-origin: "
    "margin; }"
    "QScrollBar::sub-line:vertical { height: 12px; subcontrol-position: top; subcontrol-origin: "
    "margin; }"
    "QScrollBar::add-line:horizontal { width: 12px; subcontrol-position: right; subcontrol-origin: "
    "margin; }"
    "QScrollBar::sub-line:horizontal { width: 12px; subcontrol-position: left; subcontrol-origin: "
    "margin; }"
    "QScrollBar::up-arrow { image: url(:/glyphs/scroll-up.xpm); }"
    "QScrollBar::down-arrow { image: url(:/glyphs/scroll-down.xpm); }"
    "QScrollBar::left-arrow { image: url(:/glyphs/scroll-left.xpm); }"
    "QScrollBar::right-arrow { image: url(:/glyphs/scroll-right.xpm); }"
    "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
    "QListWidget::item:selected { background: @deepviolet; color: @white; }"
    "QCheckBox::indicator { width: 13px; height: 13px; }"
    "QCheckBox::indicator:checked { background: @cream; border: 1px solid #4D8561;"
    " image: url(:/glyphs/tick.xpm); }"
    "QCheckBox::indicator:unchecked { background: @cream; border: 1px solid @border; }"
    "QCheckBox:focus { color: @focus; }"
    "QCheckBox::indicator:focus { border: 1px solid @focus; }";

// The About button: white on blue; focused, an orange ring as the panels'.
const char* const kAboutStyle =
    "QPushButton { color: @white; background: @focus; border: 1px solid #2A4F8C; padding: 0 2px; "
    "}"
    "QPushButton:hover { background: #4A78C2; }"
    "QPushButton:pressed { background: #2A4F8C; }"
    "QPushButton:focus { border: 2px solid @orange; }";

}  // namespace

T_mainForm::T_mainForm() {
    BuildControls();
    WireEvents();
    WireConveniences();
    RunHandler([this] { FormCreate(); });
}

T_mainForm::~T_mainForm() = default;

void T_mainForm::BuildControls() {
    QWidget* window = Client();
    window->setFont(PixelFont(kPanelFont, 11));
    window->setStyleSheet(QString::fromStdString(WithPalette(kControlStyle)));
    SetClientSize(924, 508);
    // Smaller, the fixed places would cut the panels off.
    SetMinClientSize(924, 508);

    MainAdvPanel = Own<TAdvPanel>(window);
    MainAdvPanel->SetBounds(0, 0, 924, 508);
    MainAdvPanel->SetAlignClient();
    MainAdvPanel->SetGradient(QColor(kGradientTop), QColor(kGradientBottom), QColor("#A0A0A0"));
    QWidget* main = MainAdvPanel->Widget();

    auto panel = [&](int l, int t, int w, int h) {
        auto* p = Own<TAdvPanel>(main);
        p->SetBounds(l, t, w, h);
        p->SetColours(QColor(kCream), QColor(kOrange));
        p->Widget()->setFont(PixelFont(kPanelFont, 11));
        return p;
    };
    LeftAdvPanel = panel(10, 10, 530, 100);
    AdvPanel2 = panel(10, 120, 530, 290);
    MenuAdvPanel = panel(10, 420, 530, 80);
    RightAdvPanel = panel(550, 11, 365, 490);
    BuildSelectorPanel();
    BuildListsPanel();
    BuildMenuPanel();
    BuildListingPanel();

    // Style sheets stop fonts from reaching children, so every control that
    // has no font of its own gets the panels' font here (a drop-down passes
    // it on to its list when the list is made).
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->testAttribute(Qt::WA_SetFont)) w->setFont(PixelFont(kPanelFont, 11));

    // Tab order within each panel, as the window is laid out.
    QWidget::setTabOrder(CategoriesALComboBox->Widget(), ShowHTMLCheckBox->Widget());
    QWidget::setTabOrder(ShowHTMLCheckBox->Widget(), DensityALComboBox->Widget());
    QWidget::setTabOrder(DensityALComboBox->Widget(), FormatALComboBox->Widget());
    QWidget::setTabOrder(FormatALComboBox->Widget(), PrecisionALComboBox->Widget());
    QWidget::setTabOrder(PrecisionALComboBox->Widget(), NumberALEdit->Widget());
    QWidget::setTabOrder(NumberALEdit->Widget(), AnswerALEdit->Widget());
    QWidget::setTabOrder(AnswerALEdit->Widget(), AllALMemo->Widget());
    QWidget::setTabOrder(AllALMemo->Widget(), AboutALButton->Widget());
    QWidget::setTabOrder(AboutALButton->Widget(), InputALListBox->Widget());
    QWidget::setTabOrder(InputALListBox->Widget(), OutputALListBox->Widget());
    // The logo is a link; it comes last, after every control of the design.
    QWidget::setTabOrder(OutputALListBox->Widget(), LogoImage->Widget());

    // Screen readers announce a labelled control by its label.
    FormatLabel->Label()->setBuddy(FormatALComboBox->Widget());
    PrecisionLabel->Label()->setBuddy(PrecisionALComboBox->Widget());
    CategoriesALComboBox->SetLabel("Category");
    DensityALComboBox->SetLabel("Substance");
    CategoriesALComboBox->SetAccessibleName("Category");
    ShowHTMLCheckBox->SetAccessibleName("Show subcategories");
    DensityALComboBox->SetAccessibleName("Substance");
    FormatALComboBox->SetAccessibleName("Number format");
    PrecisionALComboBox->SetAccessibleName("Decimal precision");
    NumberALEdit->SetAccessibleName("Number to convert");
    AnswerALEdit->SetAccessibleName("Answer");
    InputALListBox->SetAccessibleName("Convert from");
    OutputALListBox->SetAccessibleName("Convert to");
    AllALMemo->SetAccessibleName("The number in all units");
    LogoImage->SetAccessibleName("Quorvel web site");
    LogoImage->SetKeyboardClickable();
    // The mark between the number and the answer, which reads as a letter.
    Label1->SetAccessibleName("converts to");
    AboutALButton->SetAccessibleName("About Quorvel");
}

void T_mainForm::BuildSelectorPanel() {
    QWidget* left = LeftAdvPanel->Widget();
    CategoriesALComboBox = Own<TALComboBox>(left);
    CategoriesALComboBox->SetBounds(8, 10, 303, 21);
    ShowHTMLCheckBox = Own<TALCheckBox>(left, "Show subcategories");
    ShowHTMLCheckBox->SetBounds(324, 11, 115, 17);
    ShowHTMLCheckBox->Widget()->adjustSize();
    DensityALComboBox = Own<TALComboBox>(left);
    DensityALComboBox->SetBounds(8, 40, 222, 21);
    DensityALComboBox->Add("Water");
    DensityALComboBox->SetEnabled(false);
    FormatLabel = Own<TLabel>(left);
    FormatLabel->SetPosition(237, 44);
    FormatLabel->SetCaption("Format:");
    FormatALComboBox = Own<TALComboBox>(left);
    FormatALComboBox->SetBounds(277, 40, 108, 21);
    for (const FormatChoice& format : kFormatChoices) FormatALComboBox->Add(format.label);
    FormatALComboBox->SetItemIndex(kFormatAuto);
    PrecisionLabel = Own<TLabel>(left);
    PrecisionLabel->SetPosition(391, 44);
    PrecisionLabel->SetCaption("Decimal precision:");
    PrecisionALComboBox = Own<TALComboBox>(left);
    PrecisionALComboBox->SetBounds(480, 40, 42, 21);
    // Line i offers i decimals.
    for (int i = 0; i <= kMaxDecimals; ++i) PrecisionALComboBox->Add(std::to_string(i));
    PrecisionALComboBox->SetItemIndex(kDefaultDecimals);
    PrecisionALComboBox->SetEnabled(false);
    NumberALEdit = Own<TALEdit>(left);
    NumberALEdit->SetBounds(10, 70, 56, 19);
    NumberALEdit->SetRightAligned();
    NumberALEdit->SetText("1");
    // The field takes digits and one point only; the finder reads the rest.
    NumberALEdit->SetHint(
        "Digits and one decimal point.\n"
        "For a negative number or an exponent, type the conversion into the finder (Ctrl+F):\n"
        "\"-40 F in C\", \"1e5 m in km\".");
    Label1 = Own<TLabel>(left);
    Label1->SetPosition(76, 73);
    Label1->Label()->setFont(PixelFont(kPanelFont, 11, true));
    Label1->Label()->setStyleSheet("color: #B6CAEA;");
    Label1->SetCaption("X");
    AnswerALEdit = Own<TALEdit>(left);
    AnswerALEdit->SetBounds(90, 70, 432, 19);
    AnswerALEdit->SetReadOnly(true);
}

void T_mainForm::BuildListsPanel() {
    QWidget* lists = AdvPanel2->Widget();
    CategoryHTMLabel = Own<THTMLabel>(lists);
    CategoryHTMLabel->SetPosition(11, 8);
    CategoryHTMLabel->Widget()->setFont(PixelFont(kPanelFont, 11, true));
    CategoryHTMLabel->SetHTMLLine0("Default Category");
    InputALListBox = Own<TALListBox>(lists);
    InputALListBox->SetBounds(10, 32, 251, 249);
    OutputALListBox = Own<TALListBox>(lists);
    OutputALListBox->SetBounds(274, 32, 245, 249);
}

void T_mainForm::BuildMenuPanel() {
    QWidget* menu = MenuAdvPanel->Widget();
    LogoImage = Own<TImage>(menu);
    LogoImage->SetBounds(70, 17, 340, 51);
    QWidget* logo = LogoImage->Widget();
    LogoImage->SetPictureSource([logo] { return QuorvelLogo(logo->devicePixelRatioF()); });
    LogoImage->SetHandCursor();
    LogoImage->SetHint(SiteAddress);
    AboutALButton = Own<TALButton>(menu, "About");
    AboutALButton->SetBounds(465, 55, 58, 20);
    AboutALButton->Widget()->setFont(PixelFont(kPanelFont, 11, true));
    AboutALButton->Widget()->setStyleSheet(QString::fromStdString(WithPalette(kAboutStyle)));
    AboutALButton->SetGlyph(AboutGlyph(AboutALButton->Widget()->devicePixelRatioF()));
    AboutALButton->SetHandCursor();
}

void T_mainForm::BuildListingPanel() {
    QWidget* right = RightAdvPanel->Widget();
    CategoryHTMLabel2 = Own<THTMLabel>(right);
    CategoryHTMLabel2->SetPosition(11, 8);
    CategoryHTMLabel2->Widget()->setFont(PixelFont(kPanelFont, 11, true));
    CategoryHTMLabel2->SetHTMLLine0("Default Category");
    AllALMemo = Own<TALMemo>(right);
    AllALMemo->SetBounds(10, 33, 345, 445);
    // Fixed pitch keeps the values of the listing in one column.
    AllALMemo->Widget()->setFont(ListingFont());
}

void T_mainForm::WireEvents() {
    CategoriesALComboBox->OnChange = [this](TObject* s) { CategoriesALComboBoxChange(s); };
    ShowHTMLCheckBox->OnClick = [this](TObject* s) { ShowHTMLCheckBoxClick(s); };
    InputALListBox->OnClick = [this](TObject* s) { InputALListBoxClick(s); };
    OutputALListBox->OnClick = [this](TObject* s) { OutputALListBoxClick(s); };
    NumberALEdit->OnKeyPress = [this](TObject* s, char& key) { NumberALEditKeyPress(s, key); };
    NumberALEdit->OnChange = [this](TObject* s) { NumberALEditChange(s); };
    NumberALEdit->OnKeyRefused = [this](TObject* s, char& key) { NumberALEditKeyRefused(s, key); };
    OnResize = [this](TObject* s) { FormResize(s); };
    DensityALComboBox->OnChange = [this](TObject* s) { DensityALComboBoxChange(s); };
    FormatALComboBox->OnChange = [this](TObject* s) { FormatALComboBoxChange(s); };
    PrecisionALComboBox->OnChange = [this](TObject* s) { PrecisionALComboBoxChange(s); };
    AboutALButton->OnClick = [this](TObject* s) { AboutALButtonClick(s); };
    LogoImage->OnClick = [this](TObject* s) { LogoImageClick(s); };
}

void T_mainForm::FormCreate() {
    // A version block that cannot be read is reported, and the converter
    // still opens: the caption is the only thing it would have given.
    RunHandler([this] {
        delete VersionInfo;  // only a second window (tests) finds one
        VersionInfo = nullptr;
        VersionInfo = new TVersionInfo(ProgramModule());
        SetCaption(VersionInfo->GetValue("ProductName") + " - " +
                   VersionInfo->GetValue("ProductVersion"));
    });
    fill_select();
}

void T_mainForm::fill_select() {
    LoadCatalogue();
    // The selector starts on Mass and Weight, with its density table on offer.
    substances_ = SubstancesOf(kMassAndWeight);
    choices_.clear();
    int select = 0;
    const bool with_subcategories = ShowHTMLCheckBox->Checked();
    for (const T_category& category : Categories) {
        T_category line;
        line.id = category.id;
        line.name = category.name;
        if (category.id == kMassAndWeight) select = static_cast<int>(choices_.size());
        choices_.push_back(line);
        if (!with_subcategories) continue;
        for (const std::string& piece : SplitString(";", category.subcategory_list, 0)) {
            T_category sub;
            sub.id = category.id;
            sub.subcategory_id = std::stoi(piece);
            sub.name = "  " + SubcategoryName(sub.subcategory_id);
            choices_.push_back(sub);
        }
    }
    CategoriesALComboBox->Clear();
    std::vector<std::string> names;
    names.reserve(choices_.size());
    for (const T_category& line : choices_) names.push_back(line.name);
    CategoriesALComboBox->AddLines(names);
    // A system line tells its category only by its indent on the screen.
    for (std::size_t i = 0; i < choices_.size(); ++i)
        if (choices_[i].subcategory_id != 0)
            CategoriesALComboBox->SetSpokenLine(static_cast<int>(i), SpokenChoice(choices_[i]));
    CategoriesALComboBox->SetItemIndex(select);
    fill_sub();
    fill_title();
}

const T_category* T_mainForm::SelectedChoice() const {
    const int at = CategoriesALComboBox->ItemIndex();
    if (at < 0 || at >= static_cast<int>(choices_.size())) return nullptr;
    return &choices_[static_cast<std::size_t>(at)];
}

void T_mainForm::fill_title() {
    const T_category* choice = SelectedChoice();
    if (choice == nullptr) return;
    std::string heading = CategoryName(choice->id);
    std::string heading2 = heading + kAllUnits;
    if (choice->subcategory_id != 0) {
        const std::string sub = " - <i>" + SubcategoryName(choice->subcategory_id) + "</i>";
        heading += sub;
        heading2 += sub;
    }
    CategoryHTMLabel->SetHTMLLine0(heading);
    CategoryHTMLabel2->SetHTMLLine0(heading2);

    InputALListBox->Clear();
    OutputALListBox->Clear();
    shown_units_ = ListedUnits(choice->id, choice->subcategory_id);
    std::vector<std::string> lines;
    lines.reserve(shown_units_.size());
    for (std::int32_t at : shown_units_)
        lines.push_back(UnitListLine(SortedUnits[static_cast<std::size_t>(at)]));
    InputALListBox->AddLines(lines);
    OutputALListBox->AddLines(lines);
    // The first two units, as the first edition listed them (a list of one
    // unit converts it to itself); a unit added since takes neither place.
    const auto [from, to] = DefaultPairIn(shown_units_);
    InputALListBox->SetItemIndex(static_cast<int>(from));
    OutputALListBox->SetItemIndex(static_cast<int>(to));
    // The lists now hold another category. Were the number no number, the
    // answer and the listing left from before would describe units that are
    // no longer offered, so they are emptied instead.
    if (!ReadNumber(NumberALEdit->Text())) {
        AnswerALEdit->SetText("");
        AllALMemo->Clear();
        shown_.reset();
    }
    calc();
    InputALListBox->Repaint();
    OutputALListBox->Repaint();
}

void T_mainForm::fill_sub() {
    const T_category* choice = SelectedChoice();
    DensityALComboBox->Clear();
    std::vector<std::string> names;
    names.reserve(substances_.size());
    for (const T_substance& s : substances_) names.push_back(s.name);
    DensityALComboBox->AddLines(names);
    const int water = WaterRow(choice != nullptr ? choice->id : 0);
    if (water < DensityALComboBox->Count()) DensityALComboBox->SetItemIndex(water);
}

void T_mainForm::CategoriesALComboBoxChange(TObject*) {
    const T_category* choice = SelectedChoice();
    if (choice == nullptr) return;
    resetting_number_ = true;
    NumberALEdit->SetText(choice->id == kTemperature ? "0" : "1");
    resetting_number_ = false;
    if (!UsesDensity(choice->id)) {
        DensityALComboBox->SetEnabled(false);
        fill_title();
        return;
    }
    DensityALComboBox->SetEnabled(true);
    substances_ = SubstancesOf(choice->id);
    fill_sub();
    fill_title();
}

void T_mainForm::ShowHTMLCheckBoxClick(TObject*) { fill_select(); }
void T_mainForm::InputALListBoxClick(TObject*) { calc(); }
void T_mainForm::OutputALListBoxClick(TObject*) { calc(); }
void T_mainForm::DensityALComboBoxChange(TObject*) { calc(); }
void T_mainForm::PrecisionALComboBoxChange(TObject*) { calc(); }

void T_mainForm::NumberALEditChange(TObject*) {
    // A text that does not read keeps the previous output; the field says so,
    // to the eye and to a screen reader.
    const bool warning = !NumberALEdit->Text().empty() && !ReadNumber(NumberALEdit->Text());
    if (warning != NumberALEdit->Warning())
        NumberALEdit->SetAccessibleDescription(warning ? kNotANumber : "");
    NumberALEdit->SetWarning(warning);
    if (!resetting_number_) calc();
}

void T_mainForm::NumberALEditKeyPress(TObject*, char& key) {
    const bool digit = key >= '0' && key <= '9';
    if (key != 8 && key != '.' && !digit) key = 0;
    if (key == '.') {
        const std::string text = NumberALEdit->Text();
        if (text.empty() || text.find('.') != std::string::npos) key = 0;
    }
}

void T_mainForm::NumberALEditKeyRefused(TObject*, char key) {
    const std::string cue = RefusedKeyCue(key, NumberALEdit->Text());
    NumberALEdit->ShowCue(cue);
    DescribeAtFocus(cue);
}

// The designed places (BuildControls) plus the room beyond the designed
// size: half the extra width to each column, all the extra height to the
// lists and the listing; the selectors and the logo stay where they are.
void T_mainForm::FormResize(TObject*) {
    const int wider = std::max(0, Client()->width() - 924);
    const int taller = std::max(0, Client()->height() - 508);
    const int left = wider / 2;
    const int right = wider - left;
    LeftAdvPanel->SetBounds(10, 10, 530 + left, 100);
    AdvPanel2->SetBounds(10, 120, 530 + left, 290 + taller);
    MenuAdvPanel->SetBounds(10, 420 + taller, 530 + left, 80);
    RightAdvPanel->SetBounds(550 + left, 11, 365 + right, 490 + taller);
    InputALListBox->SetBounds(10, 32, 251 + left / 2, 249 + taller);
    OutputALListBox->SetBounds(274 + left / 2, 32, 245 + (left - left / 2), 249 + taller);
    AboutALButton->SetPosition(465 + left, 55);
    AllALMemo->SetBounds(10, 33, 345 + right, 445 + taller);
}

void T_mainForm::FormatALComboBoxChange(TObject*) {
    PrecisionALComboBox->SetEnabled(FormatALComboBox->ItemIndex() == kFormatFixed);
    calc();
}

void T_mainForm::AboutALButtonClick(TObject*) {
    if (AboutBox == nullptr) about_ = std::make_unique<TAboutBox>();
    AboutBox->ShowModal();
}

void T_mainForm::LogoImageClick(TObject*) {
    ShellExecuteA(nullptr, "open", SiteAddress, "", "", SW_SHOWDEFAULT);
}

bool T_mainForm::ReadState(ConversionState& state) const {
    const T_category* choice = SelectedChoice();
    if (choice == nullptr) return false;
    const int in = InputALListBox->ItemIndex();
    const int out = OutputALListBox->ItemIndex();
    const int shown = static_cast<int>(shown_units_.size());
    if (in < 0 || out < 0 || in >= shown || out >= shown) return false;
    state.number_text = NumberALEdit->Text();
    state.category_id = choice->id;
    state.subcategory_id = choice->subcategory_id;
    state.input = SortedUnits[static_cast<std::size_t>(shown_units_[static_cast<std::size_t>(in)])];
    state.output =
        SortedUnits[static_cast<std::size_t>(shown_units_[static_cast<std::size_t>(out)])];
    state.format_line = FormatALComboBox->ItemIndex();
    state.decimals = PrecisionALComboBox->ItemIndex();  // line i offers i decimals
    const int substance = DensityALComboBox->ItemIndex();
    if (UsesDensity(choice->id) && substance >= 0 &&
        substance < static_cast<int>(substances_.size()))
        state.density = substances_[static_cast<std::size_t>(substance)].density;
    return true;
}

void T_mainForm::calc() {
    if (!ReadNumber(NumberALEdit->Text())) return;  // the previous answer stays
    const T_category* choice = SelectedChoice();
    if (choice == nullptr) return;
    if (choice->id == kTemperature)
        calc_temp();
    else if (UsesDensity(choice->id))
        calc_volume();
    else
        ShowConversion();
}

// Temperature and weight/volume differ from the linear conversion only in the
// engine, which dispatches on the category of the state it is given.
void T_mainForm::calc_temp() { ShowConversion(); }
void T_mainForm::calc_volume() { ShowConversion(); }

std::string T_mainForm::get_result(int mode, Real number, Real ratio) const {
    return ::get_result(mode, number, ratio, FormatALComboBox->ItemIndex(),
                        PrecisionALComboBox->ItemIndex());
}

void T_mainForm::ShowConversion() {
    ConversionState state;
    if (!ReadState(state)) return;
    const std::optional<Conversion> result = Convert(state);
    if (!result) return;
    shown_ = state;
    AnswerALEdit->SetText(result->answer);
    AllALMemo->BeginUpdate();
    AllALMemo->Clear();
    // The memo is plain text: a symbol's markup ("g<sub>n</sub>") would show
    // as it is written, so its sub- and superscripts are Unicode here.
    for (const std::string& line : PlainListing(result->listing, result->rows))
        AllALMemo->Add(line);
    AllALMemo->SetCaret(0, 0);
    AllALMemo->EndUpdate();
    // The explanation the answer's hint shows, for the keyboard and a screen reader.
    AnswerALEdit->SetAccessibleDescription(AnswerHint());
    // A screen reader hears the answer where the user is; the answer line
    // itself, focused, is heard changing.
    std::string spoken = result->answer;
    const T_category* choice = SelectedChoice();
    if (Client()->focusWidget() == CategoriesALComboBox->Widget() && choice != nullptr &&
        choice->subcategory_id != 0)
        spoken = SpokenChoice(*choice) + ". " + spoken;
    DescribeAtFocus(spoken, AnswerALEdit->Widget());
}

std::string T_mainForm::SpokenChoice(const T_category& choice) {
    const std::size_t start = choice.name.find_first_not_of(' ');
    std::string line = start == std::string::npos ? std::string() : choice.name.substr(start);
    if (choice.subcategory_id != 0) line += ", system in " + CategoryName(choice.id);
    return line;
}

// The window's commands come from one table: each row's keys (none of them a
// key the number field takes) and its context menu entries, whose menus are
// built when they are asked for.
void T_mainForm::WireConveniences() {
    std::vector<TMenuEntry> lists;
    std::vector<TMenuEntry> answers;
    for (const WindowCommand& command : WindowCommands()) {
        if (command.run == nullptr && command.copy == nullptr) continue;  // the finder's keys
        const auto run = [this, &command] { RunCommand(command); };
        if ((command.places & kAnywhere) != 0)
            for (const std::string& keys : CommandKeys(command)) AddShortcut(keys, run);
        TMenuEntry entry{std::string(command.caption), CommandKeys(command).front(), run, {}};
        if (command.copy != nullptr) entry.enabled = [this, &command] { return Offers(command); };
        if ((command.places & kListsMenu) != 0) lists.push_back(entry);
        if ((command.places & kAnswerMenus) != 0) answers.push_back(entry);
    }
    AnswerALEdit->SetMenuEntries(answers);
    AllALMemo->SetMenuEntries(answers);
    InputALListBox->SetMenuEntries(lists);
    OutputALListBox->SetMenuEntries(lists);
    AnswerALEdit->SetHintProvider([this] { return AnswerHint(); });
}

void T_mainForm::RunCommand(const WindowCommand& command) {
    if (command.run != nullptr) return (this->*command.run)();
    if (command.copy == nullptr || !shown_) return;
    if (const std::optional<std::string> text = command.copy(*shown_)) SetClipboardText(*text);
}

bool T_mainForm::Offers(const WindowCommand& command) const {
    if (command.copy == nullptr) return true;
    return shown_ && command.copy(*shown_).has_value();
}

void T_mainForm::OpenFinder() {
    if (!finder_) finder_ = std::make_unique<TFinder>(*this);
    finder_->Open();
}

void T_mainForm::ShowQuery(const std::string& text) {
    const query::ReadResult read = query::ReadQuery(text);
    if (const auto* q = std::get_if<query::Query>(&read); q != nullptr && q->IsSimple())
        return ApplyQuery(*q);
    if (!finder_) finder_ = std::make_unique<TFinder>(*this);
    finder_->OpenWith(text);
}

void T_mainForm::SelectCategory(int category_id, int subcategory_id) {
    if (!ShowHTMLCheckBox->Checked()) subcategory_id = 0;
    int line = -1;
    for (std::size_t i = 0; i < choices_.size(); ++i)
        if (choices_[i].id == category_id && choices_[i].subcategory_id == subcategory_id)
            line = static_cast<int>(i);
    if (line < 0 || line == CategoriesALComboBox->ItemIndex()) return;
    CategoriesALComboBox->SetItemIndex(line);
    CategoriesALComboBoxChange(CategoriesALComboBox);
}

void T_mainForm::SelectUnit(TALListBox* list, int unit) {
    const std::int32_t id = Units[static_cast<std::size_t>(unit)].id;
    for (std::size_t i = 0; i < shown_units_.size(); ++i) {
        if (SortedUnits[static_cast<std::size_t>(shown_units_[i])].id != id) continue;
        if (static_cast<int>(i) == list->ItemIndex()) return;
        list->SetItemIndex(static_cast<int>(i));
        if (list == InputALListBox)
            InputALListBoxClick(list);
        else
            OutputALListBoxClick(list);
        return;
    }
}

void T_mainForm::ApplyQuery(const query::Query& q) {
    if (q.from.empty() || q.to.empty()) return;
    SelectCategory(q.category_id, 0);
    if (q.substance >= 0 && q.substance < DensityALComboBox->Count() &&
        q.substance != DensityALComboBox->ItemIndex()) {
        DensityALComboBox->SetItemIndex(q.substance);
        DensityALComboBoxChange(DensityALComboBox);
    }
    SelectUnit(InputALListBox, q.from.front().unit);
    SelectUnit(OutputALListBox, q.to.front());
    NumberALEdit->SetText(q.from.front().number_text);
}

void T_mainForm::ApplyCandidate(const query::Candidate& c) {
    switch (c.kind) {
        case query::Kind::kUnit:
            SelectCategory(c.category_id, 0);
            SelectUnit(InputALListBox, c.index);
            // A unit converted to itself tells nothing: the output moves on.
            if (OutputALListBox->ItemIndex() == InputALListBox->ItemIndex() &&
                OutputALListBox->Count() > 1) {
                OutputALListBox->SetItemIndex(InputALListBox->ItemIndex() == 0 ? 1 : 0);
                OutputALListBoxClick(OutputALListBox);
            }
            return;
        case query::Kind::kCategory:
        case query::Kind::kSubcategory:
            SelectCategory(c.category_id, c.subcategory_id);
            return;
        case query::Kind::kCookingIngredient:
        case query::Kind::kMaterial:
            SelectCategory(c.category_id, 0);
            if (c.index < DensityALComboBox->Count() && c.index != DensityALComboBox->ItemIndex()) {
                DensityALComboBox->SetItemIndex(c.index);
                DensityALComboBoxChange(DensityALComboBox);
            }
            PairMassWithVolume();
            return;
    }
}

// A substance shows only in a mass against a volume. Two masses or two
// volumes keep the input; the output becomes a unit of the other kind, of
// the input's system where it has one.
void T_mainForm::PairMassWithVolume() {
    const int in = InputALListBox->ItemIndex();
    const int out = OutputALListBox->ItemIndex();
    const int shown = static_cast<int>(shown_units_.size());
    if (in < 0 || out < 0 || in >= shown || out >= shown) return;
    auto unit = [this](int line) -> const T_unit& {
        return SortedUnits[static_cast<std::size_t>(shown_units_[static_cast<std::size_t>(line)])];
    };
    const T_unit& input = unit(in);
    if (ReciprocalFlagsDiffer(input, unit(out))) return;
    int other = -1;
    for (int line = 0; line < shown; ++line) {
        const T_unit& u = unit(line);
        if (!ReciprocalFlagsDiffer(u, input)) continue;
        if (other < 0) other = line;
        if (u.subcategory_id == input.subcategory_id) {
            other = line;
            break;
        }
    }
    if (other < 0) return;
    OutputALListBox->SetItemIndex(other);
    OutputALListBoxClick(OutputALListBox);
}

void T_mainForm::SwapUnits() {
    const int in = InputALListBox->ItemIndex();
    const int out = OutputALListBox->ItemIndex();
    if (in < 0 || out < 0 || in == out) return;
    InputALListBox->SetItemIndex(out);
    OutputALListBox->SetItemIndex(in);
    InputALListBoxClick(InputALListBox);
}

std::string T_mainForm::AnswerHint() const {
    if (!shown_) return "";
    std::string substance;
    const int row = DensityALComboBox->ItemIndex();
    if (DensityALComboBox->Enabled() && row >= 0) substance = DensityALComboBox->Line(row);
    std::string hint;
    for (const std::string& line : ExplainConversion(*shown_, substance))
        hint += (hint.empty() ? "" : "\n") + line;
    return hint;
}
