#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plants faults one at a time, builds the test program each one reaches,
runs its tests and puts the source back; prints which faults were caught.

    python3 scripts/fault_campaign.py [BUILD_DIR] [--only ID,ID] [--list]

Each fault is a (file, text, replacement) edit of the kind a developer makes:
an off-by-one, a wrong comparison, a dropped case. A fault whose text is not
found, or that does not build, is reported as such and counts for nothing.
The source is restored after every fault, whatever happens; run it on a
clean tree."""
import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# What each kind of fault builds and runs: (targets, [(program, gtest filter)]).
ENGINE = (["engine_tests"], [("engine_tests", "*")])
CATALOGUE = (["catalogue_tests", "engine_tests"],
             [("catalogue_tests", "*"), ("engine_tests", "*")])
# The arm64 suite's view: there the proof against the x87 unit is compiled out.
BASE = (["base_tests"], [("base_tests", "SoftExtendedKnown.*")])
ABOUT = (["about_tests", "gui_tests"],
         [("about_tests", "*"), ("gui_tests", "MainFormTest.*About*:AccessibilityTest.*About*")])
GUI_FAST = "-*Soak*:*OnRecord*:*ACopyFromTheFinderSaysWhatItCopied*"
GUI = (["gui_tests"], [("gui_tests", GUI_FAST)])
QUERY = (["query_tests", "quorvel-cli"], [("query_tests", "*"), ("ctest", "query_answers")])
CLI = (["cli_tests", "quorvel-cli"], [("cli_tests", "*"), ("ctest", "cli_transcripts|cli_process")])

FAULTS = [
    # id, file, text, replacement, kind
    # --- the faults found to pass before, each with a test naming it now ---
    ("F01", "engine/format.cpp", "if (std::abs(exponent) < 10) out.push_back('0');",
     "if (std::abs(exponent) <= 10) out.push_back('0');", ENGINE),
    ("F02", "engine/temperature.cpp", "constexpr Real kZeroNoise = 1e-9L;",
     "constexpr Real kZeroNoise = 1e-6L;", ENGINE),
    ("F03", "engine/temperature.cpp", "const std::int64_t whole = LlRint(scaled);  // ties to even",
     "const std::int64_t whole = static_cast<std::int64_t>(Round(scaled));", ENGINE),
    ("F04", "engine/temperature.cpp", "if (code == 2) return {1, kScaleRatio, 0};",
     "if (code == 2) return {kScaleRatio, 1, 0};", ENGINE),
    ("F05", "engine/forms.cpp", "    s.density = state.density;\n", "", ENGINE),
    ("F06", "catalogue/data_unit.cpp", "if (f.count != 4) throw RowError(\"substance row",
     "if (f.count < 4) throw RowError(\"substance row", CATALOGUE),
    ("F07", "platform/controls.cpp",
     "if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clicked)",
     "if (e->button() == Qt::LeftButton && clicked)", GUI),
    ("F08", "platform/search_popup.cpp", "const int rows = std::min(list_->count(), 12);",
     "const int rows = std::min(list_->count(), 10);", GUI),
    ("F09", "platform/search_popup.cpp",
     "if (!key->modifiers().testFlag(Qt::AltModifier)) return false;\n", "", GUI),
    ("F10", "app/main_unit.cpp", "OutputALListBox->SetItemIndex(OutputALListBox->Count() > 1 ? 1 : 0);",
     "OutputALListBox->SetItemIndex(OutputALListBox->Count() > 2 ? 1 : 0);", GUI),
    ("F11", "about/u_versioninfo.cpp", "c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);",
     "c = 0x10000 + ((c - 0xD800) << 9) + (low - 0xDC00);", ABOUT),
    ("F12", "about/u_versioninfo.cpp", "    } else {\n        out.push_back(static_cast<char>(0xE0 | (c >> 12)));",
     "    } else {\n        out.push_back(static_cast<char>(0xC0 | (c >> 12)));", ABOUT),
    ("F13", "about/version_block.cpp", "while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\\r')) rest.pop_back();",
     "while (!rest.empty() && rest.back() == ' ') rest.pop_back();", ABOUT),
    ("F14", "about/version_block.cpp", "Put16(out, static_cast<std::uint16_t>(0xDC00 | (c & 0x3FF)));",
     "Put16(out, static_cast<std::uint16_t>(0xDC00 | (c & 0x1FF)));", ABOUT),
    ("F15", "platform/controls.cpp", "    FlushToWidget();\n    edit_->setUpdatesEnabled(true);",
     "    FlushToWidget();", GUI),
    ("F16", "platform/search_popup.cpp", "list_->setVisible(rows > 0);", "list_->setVisible(rows > 1);", GUI),
    ("F17", "app/commands.cpp", "\"Ctrl+F, Ctrl+K\"", "\"Ctrl+F\"", GUI),
    ("F18", "base/soft_extended.cpp", "if (c > 0 || (c == 0 && (digits & 1) != 0)) ++digits;",
     "if (c >= 0) ++digits;", BASE),
    ("F19", "base/soft_extended.cpp", "if (count <= 19 && exponent10 >= -27 && exponent10 <= 27) {",
     "if (count <= 19 && exponent10 >= -28 && exponent10 <= 28) {", BASE),
    ("F20", "base/soft_extended.cpp", "            const int k = 67 + den.bit_length() - n.bit_length();",
     "            const int k = 64 + den.bit_length() - n.bit_length();", BASE),
    ("F21", "base/soft_extended.cpp", "if (n < 21 && !reads_back(nearest, n, e10)) {",
     "if (n < 20 && !reads_back(nearest, n, e10)) {", BASE),
    # --- the campaign: engine/ ---
    ("E01", "engine/format.cpp", "if (d.exponent >= -3 && d.exponent <= 15) return WritePlain(d);",
     "if (d.exponent >= -4 && d.exponent <= 15) return WritePlain(d);", ENGINE),
    ("E02", "engine/format.cpp", "if (d.exponent >= -3 && d.exponent <= 15) return WritePlain(d);",
     "if (d.exponent >= -3 && d.exponent < 15) return WritePlain(d);", ENGINE),
    ("E03", "engine/format.cpp", "    RoundTo(d, 15);", "    RoundTo(d, 16);", ENGINE),
    ("E04", "engine/format.cpp", "const bool up = d.digits[n] >= '5';", "const bool up = d.digits[n] > '5';", ENGINE),
    ("E05", "engine/format.cpp", "if (Fabs(value) >= 1e18L) return format_general(value);",
     "if (Fabs(value) > 1e18L) return format_general(value);", ENGINE),
    ("E06", "engine/format.cpp", "if (d.negative && d.count != 0) out.push_back('-');",
     "if (d.negative) out.push_back('-');", ENGINE),
    ("E07", "engine/format.cpp", "return (mode == 1) ? ratio / number : number * ratio;",
     "return (mode == 1) ? number / ratio : number * ratio;", ENGINE),
    ("E08", "engine/format.cpp", "if (twice > den || (twice == den && (n & 1) != 0)) ++n;",
     "if (twice >= den) ++n;", ENGINE),
    ("E09", "engine/format.cpp", "    RoundTo(d, 8);", "    RoundTo(d, 7);", ENGINE),
    ("E10", "engine/format.cpp", "        out.append(static_cast<std::size_t>(-d.exponent), '0');\n        out += digits;\n        return out;",
     "        out.append(static_cast<std::size_t>(-d.exponent + 1), '0');\n        out += digits;\n        return out;", ENGINE),
    ("E11", "engine/format.cpp", "if (format_line == kFormatScientific) return format_scientific(value);",
     "if (format_line == kFormatFixed + 1) return format_scientific(value);", ENGINE),
    ("E12", "engine/temperature.cpp", "if (code == 1) return (value - kFahrenheitOffset) / kScaleRatio + kCelsiusZero;",
     "if (code == 1) return (value + kFahrenheitOffset) / kScaleRatio + kCelsiusZero;", ENGINE),
    ("E13", "engine/temperature.cpp", "if (code == 3) return (kelvin - kCelsiusZero) / kReaumurRatio;",
     "if (code == 3) return (kelvin - kCelsiusZero) * kReaumurRatio;", ENGINE),
    ("E14", "engine/temperature.cpp", "if (kelvin < 0) return std::nullopt;", "if (kelvin < -1e-7L) return std::nullopt;", ENGINE),
    ("E15", "engine/temperature.cpp", "if (scaled > -kInt64Limit && scaled < kInt64Limit) {",
     "if (scaled > 0 && scaled < kInt64Limit) {", ENGINE),
    ("E16", "engine/temperature.cpp", "return {slope, Fabs(offset) <= 1e-15L * Fabs(from_zero) ? Real(0) : offset};",
     "return {slope, offset};", ENGINE),
    ("E17", "engine/temperature.cpp", "const Real offset = from_zero - to.zero;", "const Real offset = to.zero - from_zero;", ENGINE),
    ("E18", "engine/conversion.cpp", "to.reciprocal == 1 ? to.factor / from.factor : from.factor / to.factor};",
     "from.reciprocal == 1 ? to.factor / from.factor : from.factor / to.factor};", ENGINE),
    ("E19", "engine/conversion.cpp", "if (label < kLabelWidth) line.append(kLabelWidth - label, ' ');",
     "if (label < kLabelWidth) line.append(kLabelWidth - label - 1, ' ');", ENGINE),
    ("E20", "engine/conversion.cpp", "ratio = in.reciprocal == 1 ? ratio * density : ratio / density;",
     "ratio = in.reciprocal == 1 ? ratio / density : ratio * density;", ENGINE),
    ("E21", "engine/conversion.cpp", "            lines.emplace_back();\n            lines.push_back(row.system);",
     "            lines.push_back(row.system);", ENGINE),
    ("E22", "engine/conversion.cpp", "if (!u.symbol.empty()) row.label += \"(\" + u.symbol + \")\";",
     "if (!u.symbol.empty()) row.label += \" (\" + u.symbol + \")\";", ENGINE),
    ("E23", "engine/conversion.cpp", "c.listing = ListingLines(c.rows, echo + \" \" + s.input.name + \" = \");",
     "c.listing = ListingLines(c.rows, echo + \" \" + s.output.name + \" = \");", ENGINE),
    ("E24", "engine/number_text.cpp", "if (points > 1 || (mantissa_digits == 0 && points == 0)) return std::nullopt;",
     "if (points > 1 || mantissa_digits == 0) return std::nullopt;", ENGINE),
    ("E25", "engine/number_text.cpp", "if (exponent_digits == 0) return std::nullopt;\n", "", ENGINE),
    ("E26", "engine/number_text.cpp", "if (mantissa_digits == 0) return (s[0] == '-') ? -0.0L : 0.0L;",
     "if (mantissa_digits == 0) return 0.0L;", ENGINE),
    ("E27", "engine/number_text.cpp", "if (IsInf(value)) return std::nullopt;\n", "", ENGINE),
    ("E28", "engine/number_text.cpp", "std::size_t last = text.find_last_not_of(' ');\n    std::string_view s = text.substr(first, last - first + 1);",
     "std::size_t last = text.find_last_not_of(' ');\n    std::string_view s = text.substr(first, last - first);", ENGINE),
    ("E29", "engine/forms.cpp", "if (f.slope != 1) line += \" \\u00D7 \" + format_general(f.slope);",
     "line += \" \\u00D7 \" + format_general(f.slope);", ENGINE),
    ("E30", "engine/forms.cpp", "if (offset != \"0\") line += (f.offset < 0 ? \" - \" : \" + \") + offset;",
     "if (offset != \"0\") line += (f.offset <= 0 ? \" + \" : \" - \") + offset;", ENGINE),
    ("E31", "engine/forms.cpp", "        if (c == '|' || c == '\\\\') cell += '\\\\';", "        if (c == '|') cell += '\\\\';", ENGINE),
    ("E32", "engine/forms.cpp", "    if (out == \"o/\\u2092\\u2092\") return \"\\u2030\";\n", "", ENGINE),
    ("E33", "engine/forms.cpp", "    if (exponent >= -4 && exponent < 18) {", "    if (exponent >= -5 && exponent < 18) {", ENGINE),
    ("E34", "engine/forms.cpp", "if (in.id == out.id) return {};", "if (in.factor == out.factor) return {};", ENGINE),
    ("E35", "engine/forms.cpp", "        if (form == nullptr) return std::string(text);\n", "        if (form == nullptr) continue;\n", ENGINE),
    ("E36", "engine/forms.cpp", "lines.push_back(in_line + \" = \" + k + \" / \" + out_line);",
     "lines.push_back(out_line + \" = \" + k + \" / \" + in_line);", ENGINE),
    # --- catalogue/ ---
    ("C01", "catalogue/data_unit.cpp", "if (f.count != 11) throw RowError(\"unit row without 11 fields: \" + Quote(row));",
     "if (f.count < 11) throw RowError(\"unit row without 11 fields: \" + Quote(row));", CATALOGUE),
    ("C02", "catalogue/data_unit.cpp", "if (!IsFinite(value)) throw RowError(\"not a finite number: \" + Quote(field));\n", "", CATALOGUE),
    ("C03", "catalogue/data_unit.cpp", "unit.reciprocal = ParseIntField(f.at[7]);", "unit.reciprocal = ParseIntField(f.at[8]);", CATALOGUE),
    ("C04", "catalogue/data_unit.cpp", "if (ca != cb) return ca < cb ? -1 : 1;", "if (ca != cb) return ca > cb ? -1 : 1;", CATALOGUE),
    ("C05", "catalogue/data_unit.cpp", "const auto ca = static_cast<unsigned char>(AsciiUpper(a[i]));",
     "const auto ca = static_cast<unsigned char>(a[i]);", CATALOGUE),
    ("C06", "catalogue/data_unit.cpp", "    if (a.size() == b.size()) return 0;\n    return a.size() < b.size() ? -1 : 1;",
     "    return 0;", CATALOGUE),
    ("C08", "catalogue/data_unit.cpp", "return category_id == kCooking ? CookingTable() : MaterialTable();",
     "return category_id == kMassAndWeight ? CookingTable() : MaterialTable();", CATALOGUE),
    ("C09", "catalogue/data_unit.cpp", "(limit > 0 && count == static_cast<std::size_t>(limit) - 1))",
     "(limit > 0 && count == static_cast<std::size_t>(limit)))", CATALOGUE),
    ("C11", "catalogue/data_unit.cpp", "substance.density = ParseRealField(f.at[2]);",
     "substance.density = ParseRealField(f.at[3]);", CATALOGUE),
    ("C12", "catalogue/data_unit.cpp", "if (text.empty() || limit < 0) return;", "if (text.empty() || limit <= 0) return;", CATALOGUE),
    # --- platform/ ---
    ("P01", "platform/controls.cpp", "        if (index == last_index_) return;\n", "", GUI),
    ("P03", "platform/controls.cpp", "void TALListBox::SetItemIndex(int index) {\n    if (index < -1 || index >= list_->count())",
     "void TALListBox::SetItemIndex(int index) {\n    if (index < -1 || index > list_->count())", GUI),
    ("P04", "platform/controls.cpp", "    const QSignalBlocker quiet(list_);\n    list_->setCurrentRow(index);", "    list_->setCurrentRow(index);", GUI),
    ("P05", "platform/controls.cpp", "if (q != LineEdit()->text()) LineEdit()->setText(q);", "LineEdit()->setText(q);", GUI),
    ("P06", "platform/controls.cpp", "if (e->key() == Qt::Key_Delete) return QLineEdit::keyPressEvent(e);\n", "", GUI),
    ("P07", "platform/controls.cpp", "            if (key != typed) {", "            if (false) {", GUI),
    ("P08", "platform/controls.cpp", "if (e->button() != Qt::LeftButton) return e->ignore();\n", "", GUI),
    ("P09", "platform/controls.cpp", "if (focusPolicy() != Qt::NoFocus && press && e->modifiers() == Qt::NoModifier &&\n            !e->isAutoRepeat() && clicked) {",
     "if (focusPolicy() != Qt::NoFocus && press && !e->isAutoRepeat() && clicked) {", GUI),
    ("P10", "platform/controls.cpp", "if (updating_++ == 0) edit_->setUpdatesEnabled(false);", "if (++updating_ == 0) edit_->setUpdatesEnabled(false);", GUI),
    ("P11", "platform/controls.cpp", "if (replace_ || lines_.size() < shown_ || shown_ == 0) {", "if (lines_.size() < shown_ || shown_ == 0) {", GUI),
    ("P12", "platform/controls.cpp", "    if (Warning() == warning) return;\n    widget_->setProperty(\"warning\", warning);",
     "    if (Warning() == warning) return;\n    widget_->setProperty(\"warning\", true);", GUI),
    ("P13", "platform/controls.cpp", "QObject::connect(box_, &QCheckBox::clicked, [this](bool) { Raise(OnClick); });",
     "QObject::connect(box_, &QCheckBox::pressed, [this]() { Raise(OnClick); });", GUI),
    ("P14", "platform/search_popup.cpp", "            case Qt::Key_PageDown:\n                QApplication::sendEvent(list_, key);",
     "                QApplication::sendEvent(list_, key);", GUI),
    ("P15", "platform/search_popup.cpp", "choose_(key->modifiers().testFlag(Qt::ControlModifier));", "choose_(false);", GUI),
    ("P16", "platform/search_popup.cpp", "                field_->selectAll();\n                return true;", "                return true;", GUI),
    ("P17", "platform/search_popup.cpp", "if (current >= 0 && current < list_->count()) list_->setCurrentRow(current);",
     "if (current > 0 && current < list_->count()) list_->setCurrentRow(current);", GUI),
    ("P18", "platform/search_popup.cpp", "        if (!selectable) item->setFlags(Qt::NoItemFlags);\n", "", GUI),
    ("P19", "platform/search_popup.cpp", "if (field_->accessibleDescription() != line) field_->setAccessibleDescription(line);",
     "if (field_->accessibleDescription().isEmpty()) field_->setAccessibleDescription(line);", GUI),
    ("P20", "platform/controls.cpp", "    name->setBuddy(box_);\n", "", GUI),
    ("P21", "platform/controls.cpp", "if (index < -1 || index >= list_->count())", "if (index < 0 || index >= list_->count())", GUI),
    # --- app/ ---
    ("A01", "app/main_unit.cpp", "NumberALEdit->SetText(choice->id == kTemperature ? \"0\" : \"1\");", "NumberALEdit->SetText(\"1\");", GUI),
    ("A02", "app/main_unit.cpp", "    if (!UsesDensity(choice->id)) {\n        DensityALComboBox->SetEnabled(false);",
     "    if (!UsesDensity(choice->id)) {", GUI),
    ("A03", "app/main_unit.cpp", "if (key != 8 && key != '.' && !digit) key = 0;", "if (key != '.' && !digit) key = 0;", GUI),
    ("A04", "app/main_unit.cpp", "if (text.empty() || text.find('.') != std::string::npos) key = 0;",
     "if (text.find('.') != std::string::npos) key = 0;", GUI),
    ("A05", "app/main_unit.cpp", "PrecisionALComboBox->SetEnabled(FormatALComboBox->ItemIndex() == kFormatFixed);",
     "PrecisionALComboBox->SetEnabled(FormatALComboBox->ItemIndex() != kFormatAuto);", GUI),
    ("A06", "app/main_unit.cpp", "    if (!ReadNumber(NumberALEdit->Text())) {\n        AnswerALEdit->SetText(\"\");\n        AllALMemo->Clear();",
     "    if (!ReadNumber(NumberALEdit->Text())) {\n        AnswerALEdit->SetText(\"\");", GUI),
    ("A07", "app/main_unit.cpp", "if (in < 0 || out < 0 || in == out) return;", "if (in < 0 || out < 0) return;", GUI),
    ("A08", "app/main_unit.cpp", "    OutputALListBox->SetItemIndex(in);\n    InputALListBoxClick(InputALListBox);",
     "    OutputALListBox->SetItemIndex(in);", GUI),
    ("A09", "app/main_unit.cpp", "if (u.subcategory_id == input.subcategory_id) {", "if (u.subcategory_id != input.subcategory_id) {", GUI),
    ("A10", "app/main_unit.cpp", "if (DensityALComboBox->Enabled() && row >= 0) substance = DensityALComboBox->Line(row);",
     "if (row >= 0) substance = DensityALComboBox->Line(row);", GUI),
    ("A11", "app/main_unit.cpp", "if (line < 0 || line == CategoriesALComboBox->ItemIndex()) return;\n    CategoriesALComboBox->SetItemIndex(line);\n    CategoriesALComboBoxChange(CategoriesALComboBox);",
     "if (line < 0 || line == CategoriesALComboBox->ItemIndex()) return;\n    CategoriesALComboBox->SetItemIndex(line);", GUI),
    ("A12", "app/main_unit.cpp", "OutputALListBox->SetItemIndex(InputALListBox->ItemIndex() == 0 ? 1 : 0);",
     "OutputALListBox->SetItemIndex(1);", GUI),
    ("A13", "app/main_unit.cpp", "if (water < DensityALComboBox->Count()) DensityALComboBox->SetItemIndex(water);",
     "if (water < DensityALComboBox->Count()) DensityALComboBox->SetItemIndex(0);", GUI),
    ("A14", "app/main_unit.cpp", "        substance < static_cast<int>(substances_.size()))\n        state.density = substances_[static_cast<std::size_t>(substance)].density;",
     "        substance < static_cast<int>(substances_.size()))\n        state.density = substances_[static_cast<std::size_t>(substance == 0 ? 0 : substance - 1)].density;", GUI),
    ("A15", "app/main_unit.cpp", "    if (!resetting_number_) calc();", "    calc();", GUI),
    ("A16", "app/main_unit.cpp", "    AnswerALEdit->SetAccessibleDescription(AnswerHint());\n", "", GUI),
    ("A17", "app/main_unit.cpp", "    if (q.from.empty() || q.to.empty()) return;\n    SelectCategory(q.category_id, 0);",
     "    if (q.from.empty() || q.to.empty()) return;\n    SelectCategory(q.category_id, 0);\n    if (false)", GUI),
    # --- about/ ---
    ("B01", "about/u_versioninfo.cpp", "if (low >= 0xDC00 && low <= 0xDFFF) {", "if (low >= 0xDC00 && low < 0xDFFF) {", ABOUT),
    ("B02", "about/u_versioninfo.cpp", "        } else if (c >= 0xDC00 && c <= 0xDFFF) {\n            c = '?';\n        }",
     "        }", ABOUT),
    ("B03", "about/u_versioninfo.cpp", "    } else if (c < 0x800) {", "    } else if (c <= 0x800) {", ABOUT),
    ("B04", "about/version_block.cpp", "if (lead >= 0xF0 && lead <= 0xF4) {", "if (lead >= 0xF0 && lead <= 0xF7) {", ABOUT),
    ("B05", "about/version_block.cpp", "        if (text.size() - i - 1 < static_cast<std::size_t>(more)) fail();\n", "", ABOUT),
    ("B06", "about/version_block.cpp", "            units += 2;", "            units += 1;", ABOUT),
    ("B07", "about/version_block.cpp", "if (c < kLeast[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) fail();",
     "if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) fail();", ABOUT),
    ("B08", "about/version_block.cpp", "if (parts[i] > 0xFFFF)", "if (parts[i] > 0xFFFFF)", ABOUT),
    ("B09", "about/version_block.cpp", "    return {parts[0] << 16 | parts[1], parts[2] << 16 | parts[3]};",
     "    return {parts[1] << 16 | parts[0], parts[3] << 16 | parts[2]};", ABOUT),
    ("B10", "about/version_block.cpp", "if (!(words >> word) || word[0] == '#') continue;", "if (!(words >> word)) continue;", ABOUT),
    # --- base/soft_extended.cpp ---
    ("S01", "base/soft_extended.cpp", "    if (negative) ++p;\n    std::string digits;", "    std::string digits;", BASE),
    ("S02", "base/soft_extended.cpp", "if (magnitude10 < -4952) {", "if (magnitude10 < -4940) {", BASE),
    ("S03", "base/soft_extended.cpp", "        if (digits.empty() && c == '0') {\n            if (point) ++leading_zeros_after_point;",
     "        if (digits.empty() && c == '0') {\n            ++leading_zeros_after_point;", BASE),
    ("S04", "base/soft_extended.cpp", "if (value.is_inf() || value.biased_exponent() == 0) return {p, std::errc::result_out_of_range};",
     "if (value.is_inf()) return {p, std::errc::result_out_of_range};", BASE),
    ("S05", "base/soft_extended.cpp", "    if (e10 >= -4 && e10 < n) {", "    if (e10 >= -5 && e10 < n) {", BASE),
    ("S06", "base/soft_extended.cpp", "            value = SoftExtended::Pack(negative, quotient, -k, !n.zero());",
     "            value = SoftExtended::Pack(negative, quotient, -k, false);", BASE),
    ("S07", "base/soft_extended.cpp", "    if (sticky) digits.push_back('1');\n", "", BASE),
    ("S08", "base/soft_extended.cpp", "            out += '.';\n            out.append(digits + e10 + 1, static_cast<std::size_t>(count - e10 - 1));",
     "            out += '.';\n            out.append(digits + e10, static_cast<std::size_t>(count - e10 - 1));", BASE),
    # --- cli/ and names/, a few as a control ---
    ("Q01", "names/folding.cpp", "if (std::abs(n - m) > limit || n > 63 || m > 63) return limit + 1;",
     "if (std::abs(n - m) >= limit || n > 63 || m > 63) return limit + 1;", QUERY),
    ("Q02", "names/folding.cpp", "                v = std::min(v, prev2[j - 2] + 1);", "                v = std::min(v, prev2[j - 2] + 2);", QUERY),
    ("L01", "cli/args.cpp", "if (text->size() == 1 && (*text)[0] >= '0' && (*text)[0] - '0' <= kMaxDecimals)",
     "if (text->size() == 1 && (*text)[0] >= '0' && (*text)[0] - '0' < kMaxDecimals)", CLI),
    ("L02", "cli/args.cpp", "    if (!format) return kFormatAuto;", "    if (!format) return kFormatFixed;", CLI),
]


# Edits that change nothing a user or a caller can meet, kept so that a replay
# shows them: they count neither way.
EQUIVALENT = {
    "A07": "swapping a unit with itself converts the same units again, to the same answer",
    "A10": "the substance combo is enabled for every category whose hint names a substance",
    "B04": "a lead byte past 0xF4 gives a code point past U+10FFFF, refused by the next check",
    "B05": "the string's terminating zero is no continuation byte, so a cut sequence still fails",
}


def run(cmd, timeout, env=None):
    try:
        r = subprocess.run(cmd, cwd=ROOT, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           timeout=timeout)
        return r.returncode, r.stdout.decode(errors="replace")
    except subprocess.TimeoutExpired:
        return -1, "timeout"


def main():
    args = sys.argv[1:]
    build = "build/dev"
    only = None
    if "--only" in args:
        only = set(args[args.index("--only") + 1].split(","))
    if "--list" in args:
        for f in FAULTS:
            print(f[0], f[1])
        return 0
    if args and not args[0].startswith("--"):
        build = args[0]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_MEASUREMENT="en_US.UTF-8")
    results = []
    for fid, path, text, replacement, (targets, runs) in FAULTS:
        if only and fid not in only:
            continue
        if text is None:
            continue
        full = os.path.join(ROOT, path)
        with open(full, encoding="utf-8") as f:
            original = f.read()
        if original.count(text) < 1:
            results.append((fid, path, "not found", ""))
            print(fid, path, "NOT FOUND", flush=True)
            continue
        try:
            with open(full, "w", encoding="utf-8") as f:
                f.write(original.replace(text, replacement, 1))
            started = time.time()
            code, out = run(["cmake", "--build", build, "-j4", "--target"] + targets, 900, env)
            if code != 0:
                verdict, by = "does not build", out[-300:]
            else:
                verdict, by = "survived", ""
                for program, gfilter in runs:
                    if program == "ctest":
                        cmd = ["ctest", "--test-dir", build, "-R", gfilter, "--output-on-failure"]
                    else:
                        cmd = [os.path.join(build, "tests", program), "--gtest_filter=" + gfilter,
                               "--gtest_brief=1"]
                    code, out = run(cmd, 900, env)
                    if code != 0:
                        failed = [line.split("]", 1)[1].strip().split(" ")[0]
                                  for line in out.splitlines() if line.startswith("[  FAILED  ]")]
                        verdict = "caught"
                        by = program + ": " + (", ".join(sorted(set(failed))[:4]) or out[-200:])
                        break
            if fid in EQUIVALENT and verdict == "survived":
                verdict, by = "equivalent", EQUIVALENT[fid]
            print(f"{fid} {path} {verdict} {by} ({time.time() - started:.0f} s)", flush=True)
            results.append((fid, path, verdict, by))
        finally:
            with open(full, "w", encoding="utf-8") as f:
                f.write(original)
    # The programs last built hold the last fault: build them again from the
    # restored source, so that the tree's own tests run next.
    run(["cmake", "--build", build, "-j4"], 3600, env)
    caught = sum(1 for r in results if r[2] == "caught")
    counted = sum(1 for r in results if r[2] in ("caught", "survived"))
    print(f"\n{caught} of {counted} caught")
    for r in results:
        if r[2] != "caught":
            print("  ", *r)
    return 0


if __name__ == "__main__":
    sys.exit(main())
