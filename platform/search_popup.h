// SPDX-License-Identifier: GPL-3.0-or-later
// A small popup over a window: one text field and a list of results under it,
// driven from the keyboard. The caller fills the list on every change of the
// text; Up and Down move in the list while the text keeps the focus; Return
// chooses the current line, Ctrl+Return chooses it the other way; Escape or a
// click elsewhere closes it. It draws every text in its own colours, whatever
// the desktop's palette.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"

class TSearchPopup : public TControl {
public:
    /// A popup window placed over `over` when it opens.
    explicit TSearchPopup(QWidget* over);
    ~TSearchPopup() override;

    void Open();
    void Close();
    bool IsOpen() const;
    /// Closes the popup and shows `note` in its place for a moment.
    void CloseWithNote(const std::string& note);
    /// The note CloseWithNote shows; null before the first.
    class QLabel* Note() const {
        return note_;
    }
    /// Key sequences ("Ctrl+F") that select the whole text while the popup is
    /// open, as they do when they open it.
    void SetSelectKeys(const std::vector<std::string>& keys);

    std::string Text() const;
    void SetText(const std::string& text);
    void SetPlaceholder(const std::string& text);
    /// Replaces the result lines; `current` is the line Return would choose.
    /// Lines that are not selectable are shown greyed, as information.
    void SetLines(const std::vector<std::string>& lines, int current, bool selectable = true);
    /// One greyed line in place of the results, that a screen reader hears
    /// as the field's description: why there is nothing to choose.
    void SetNote(const std::string& note);
    std::vector<std::string> Lines() const;
    int CurrentLine() const;
    class QLineEdit* Field() const {
        return field_;
    }
    class QListWidget* List() const {
        return list_;
    }

    /// Every change of the text, typed or set.
    std::function<void(const std::string& text)> OnSearch;
    /// Return (alternate false) or Ctrl+Return (alternate true) on a line.
    std::function<void(int line, bool alternate)> OnChoose;

private:
    void Fit();
    /// The line Return would choose, as the field's description.
    void SayCurrentLine();

    QWidget* over_;
    class QLineEdit* field_;
    class QListWidget* list_;
    class KeyRouter* router_;
    class QLabel* note_ = nullptr;
    class QTimer* note_timer_ = nullptr;
};
