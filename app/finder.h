// SPDX-License-Identifier: GPL-3.0-or-later
// The finder (Ctrl+F, Ctrl+K): a popup over the main window that resolves what
// the user types into units, categories, subcategories and substances, or reads
// it as a whole conversion and previews the window's answer. Choosing a line
// sets the window's controls through its own handlers; Ctrl+Return copies the
// preview instead (Return too, for what the window cannot show), and the
// finder says for a moment what it copied. Built the first time it is asked for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "names/resolver.h"
#include "reader/query.h"

class T_mainForm;
class TSearchPopup;

class TFinder {
public:
    explicit TFinder(T_mainForm& form);
    ~TFinder();

    void Open();
    /// Opens with `text` in the field, as if it had been typed.
    void OpenWith(const std::string& text);
    bool IsOpen() const;
    TSearchPopup& Popup() const { return *popup_; }

    /// The lines shown for `text`: a preview first when it reads as a
    /// conversion, then the resolver's matches.
    void Search(const std::string& text);
    /// Return (alternate: Ctrl+Return) on a line.
    void Choose(int line, bool alternate);

    /// The lines the finder shows while its text is empty.
    static const std::vector<std::string>& ShortcutLines();
    /// The window's keys that open the finder ("Ctrl+F", "Ctrl+K").
    static const std::vector<std::string>& OpenKeys();

private:
    void Copy(const std::string& text);

    struct Row {
        enum class Type { kPreview, kMatch, kNote } type;
        query::Candidate candidate;
    };

    T_mainForm& form_;
    std::unique_ptr<TSearchPopup> popup_;
    std::vector<Row> rows_;
    std::vector<query::Candidate> candidates_;  // reused on every keystroke
    /// The query the preview line stands for.
    query::Query preview_;
    std::string preview_answer_;
};
