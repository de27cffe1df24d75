// SPDX-License-Identifier: GPL-3.0-or-later
// Thin controls over Qt widgets. They give the window the operations and the
// event rules it was designed against: a selection set by the program raises
// no event, only a user's choice does; setting an edit's text raises OnChange
// only when the text differs; OnKeyPress sees each typed character first and
// can drop it. Handlers run through RunHandler, so Qt never sees an exception.
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPixmap;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QWidget;

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;

/// An entry a control adds to its context menu, after the standard ones.
struct TMenuEntry {
    std::string caption;
    /// The key sequence shown beside the caption ("Ctrl+Shift+C"), or empty.
    std::string shortcut;
    std::function<void()> action;
    /// Null: always enabled.
    std::function<bool()> enabled;
};

/// Something that sits at a place in its parent and has a Qt widget.
class TControl : public TObject {
public:
    QWidget* Widget() const { return widget_; }
    void SetBounds(int left, int top, int width, int height);
    void SetPosition(int left, int top);
    void SetEnabled(bool enabled);
    bool Enabled() const;
    void SetHint(const std::string& hint);
    void SetHandCursor();
    /// The name a screen reader announces.
    void SetAccessibleName(const std::string& name);
    /// What a screen reader reads after the name; empty gives back the hint.
    void SetAccessibleDescription(const std::string& description);
    /// The control can be reached by Tab, and Return or Space there acts as
    /// a click (for a picture or a label that is a link).
    void SetKeyboardClickable();
    /// Entries added to the control's context menu (its standard entries stay);
    /// the menu is built when the user asks for it.
    void SetMenuEntries(std::vector<TMenuEntry> entries);
    /// A hint computed when it is about to show, for hints that change with
    /// every conversion but are rarely read. An empty text shows none.
    void SetHintProvider(std::function<std::string()> provider);

protected:
    /// The one way a control raises an event: through RunHandler, and only
    /// when a handler is set. The program's own changes to a widget are kept
    /// from raising one by a QSignalBlocker around them.
    void Raise(const TNotifyEvent& event);
    void Raise(const TKeyPressEvent& event, char& key);

    QWidget* widget_ = nullptr;
};

/// A window: caption, client size, centred on the screen. It owns the
/// controls made with Own; Qt owns their widgets.
class TForm : public TControl {
public:
    TForm();
    ~TForm() override;
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetClientSize(int width, int height);
    /// The frame can be dragged no smaller than this.
    void SetMinClientSize(int width, int height);
    void Show();
    /// Shows the form as a modal dialog and returns when it is closed.
    int ShowModal();
    /// A key sequence ("Ctrl+Shift+C") that runs `action` anywhere in the form.
    void AddShortcut(const std::string& keys, std::function<void()> action);
    QWidget* Client() const { return widget_; }
    /// After every change of the form's size, by the user or the program.
    TNotifyEvent OnResize;
    /// Tells a screen reader `text` where the user is: it becomes the
    /// accessible description of the form's control with the focus (in a
    /// list, of its current line), unless that control is `except`, and the
    /// control that carried the last one gives it back. It is applied once
    /// the event that asked for it is done, so the steps of one action are
    /// read once, as the last of them left the window.
    void DescribeAtFocus(const std::string& text, const QWidget* except = nullptr);

protected:
    template <typename Control, typename... Args>
    Control* Own(Args&&... args) {
        auto control = std::make_unique<Control>(std::forward<Args>(args)...);
        Control* raw = control.get();
        owned_.push_back(std::move(control));
        return raw;
    }

    QDialog* dialog_ = nullptr;

private:
    void ApplyDescription();

    std::vector<std::unique_ptr<TControl>> owned_;
    QTimer* describe_timer_ = nullptr;
    QString pending_description_;
    const QWidget* pending_except_ = nullptr;
    /// Where the last description went, to be taken back from there.
    std::unique_ptr<struct DescribedPlace> described_;
};

/// A panel for layout: cream with an orange border, or the window's gradient.
class TAdvPanel : public TControl {
public:
    explicit TAdvPanel(QWidget* parent);
    void SetColours(const QColor& fill, const QColor& border);
    void SetGradient(const QColor& from, const QColor& to, const QColor& border);
    /// Keeps the panel filling its parent whenever the parent is resized.
    void SetAlignClient();
};

class TLabel : public TControl {
public:
    explicit TLabel(QWidget* parent);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    QLabel* Label() const;
    TNotifyEvent OnClick;
};

/// A label rendering line 0 of its HTML text (bold, italic, font colour).
class THTMLabel : public TControl {
public:
    explicit THTMLabel(QWidget* parent);
    std::string HTMLLine0() const { return html_; }
    void SetHTMLLine0(const std::string& html);

private:
    std::string html_;
};

/// A drop-down list. OnChange is raised only when the user picks another line.
class TALComboBox : public TControl {
public:
    explicit TALComboBox(QWidget* parent);
    void Clear();
    void Add(const std::string& line);
    /// Appends many lines at once, which is much cheaper than one by one.
    void AddLines(const std::vector<std::string>& lines);
    int Count() const;
    std::string Line(int index) const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    /// The text a screen reader reads for line `index` instead of its caption.
    void SetSpokenLine(int index, const std::string& text);
    /// A label a screen reader gives the drop-down. Qt on Linux names a
    /// drop-down by its current line and reads its label for what it
    /// chooses; where the layout shows no label, this one is never shown.
    void SetLabel(const std::string& label);
    TNotifyEvent OnChange;

private:
    QComboBox* box_;
    int last_index_ = -1;
};

/// A list. OnClick is raised when the user selects a line by mouse or keyboard;
/// selecting a line past the end is an error.
class TALListBox : public TControl {
public:
    explicit TALListBox(QWidget* parent);
    void Clear();
    void AddLines(const std::vector<std::string>& lines);
    int Count() const;
    std::string Line(int index) const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    void Repaint();
    TNotifyEvent OnClick;

private:
    QListWidget* list_;
};

/// A one-line edit. OnKeyPress may set the key to 0 to drop it; OnChange
/// follows every change of the text, typed, pasted or set.
class TALEdit : public TControl {
public:
    explicit TALEdit(QWidget* parent);
    std::string Text() const;
    void SetText(const std::string& text);
    void SetReadOnly(bool read_only);
    void SetRightAligned();
    /// Marks the text as one the program cannot use; style sheets draw it
    /// through the "warning" property.
    void SetWarning(bool warning);
    bool Warning() const;
    QLineEdit* LineEdit() const;
    /// Shows `text` for a few seconds in a small box just under the edit,
    /// over whatever lies there, so that no control moves; it goes earlier
    /// when the edit loses the focus. Made the first time it is shown.
    void ShowCue(const std::string& text);
    /// The cue's label; null before the first cue.
    QLabel* Cue() const { return cue_; }
    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;
    /// A typed character (not a control key) that OnKeyPress dropped, after
    /// it did; the key it is given is a copy.
    TKeyPressEvent OnKeyRefused;

private:
    QLabel* cue_ = nullptr;
    QTimer* cue_timer_ = nullptr;
};

/// A read-only listing. Lines appended between BeginUpdate and the outermost
/// EndUpdate are shown at once, so that a rebuild repaints one time.
class TALMemo : public TControl {
public:
    explicit TALMemo(QWidget* parent);
    void Clear();
    void Add(const std::string& line);
    /// The lines as the program wrote them (what "Copy listing" copies).
    const std::vector<std::string>& Lines() const { return lines_; }
    void BeginUpdate();
    void EndUpdate();
    void SetCaret(int position, int selection_length);
    QPlainTextEdit* Editor() const { return edit_; }

private:
    /// Brings the widget up to lines_.
    void FlushToWidget();

    QPlainTextEdit* edit_;
    std::vector<std::string> lines_;
    int updating_ = 0;
    std::size_t shown_ = 0;  // lines already in the widget
    bool replace_ = false;   // lines_ no longer starts with what the widget shows
};

/// A check box; its state has already changed when OnClick runs.
class TALCheckBox : public TControl {
public:
    TALCheckBox(QWidget* parent, const std::string& caption);
    bool Checked() const;
    void SetChecked(bool checked);
    TNotifyEvent OnClick;

private:
    QCheckBox* box_;
};

/// A push button that is never a dialog's default: Return elsewhere in the
/// window must not press it. Focused, it takes Return and Space as a click.
class TALButton : public TControl {
public:
    TALButton(QWidget* parent, const std::string& caption);
    /// A small picture left of the caption.
    void SetGlyph(const class QPixmap& glyph);
    TNotifyEvent OnClick;
};

/// A picture; OnClick when the user clicks it.
class TImage : public TControl {
public:
    explicit TImage(QWidget* parent);
    void SetPicture(const class QPixmap& picture);
    /// A picture drawn by the program: made when the image is first painted,
    /// so that the window maps without paying for it.
    void SetPictureSource(std::function<QPixmap()> source);
    TNotifyEvent OnClick;
};

/// Puts text on the desktop's clipboard.
void SetClipboardText(const std::string& text);
