// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "platform/application.h"
#include "platform/exception.h"
#include "platform/item_views.h"
#include "platform/look.h"
#include "platform/menu_entries.h"

/// The control, or the line of a list, that carries the last description
/// given at the focus, and that text.
struct DescribedPlace {
    QPointer<QWidget> widget;
    QPersistentModelIndex line;
    QString text;
};

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QStringList ToStringList(const std::vector<std::string>& lines) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) list.append(Q(line));
    return list;
}

// A label that reports a click released over it, and that can make its
// picture when it is first painted.
class ClickLabel : public QLabel {
public:
    std::function<void()> clicked;
    std::function<QPixmap()> picture_source;
    using QLabel::QLabel;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool press =
            e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
        if (focusPolicy() != Qt::NoFocus && press && e->modifiers() == Qt::NoModifier &&
            !e->isAutoRepeat() && clicked) {
            e->accept();
            clicked();
            return;
        }
        QLabel::keyPressEvent(e);
    }

    void focusInEvent(QFocusEvent* e) override {
        QLabel::focusInEvent(e);
        update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QLabel::focusOutEvent(e);
        update();
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clicked)
            clicked();
        QLabel::mouseReleaseEvent(e);
    }

    void paintEvent(QPaintEvent* e) override {
        if (picture_source) {
            const std::function<QPixmap()> source = std::move(picture_source);
            picture_source = nullptr;
            QPixmap picture;
            RunHandler([&] { picture = source(); });
            setPixmap(picture);
        }
        QLabel::paintEvent(e);
        // Reached by the keyboard, the label shows where it is as a field does.
        if (hasFocus()) {
            QPainter painter(this);
            painter.setPen(QPen(QColor(kFocusBlue), 1, Qt::DotLine));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
};

// A line edit whose typed characters pass a filter first. A character is what
// a key would insert: backspace is character 8, Ctrl+letter its control code.
class FilteredLineEdit : public QLineEdit {
public:
    std::function<bool(char& key)> filter;  // false: drop the key
    std::function<void(char key)> refused;  // a typed character the filter dropped
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Delete edits the text as Backspace does, but it types no character:
        // the keyboard sends it with the DEL code as its text, which no filter
        // for typed characters must see.
        if (e->key() == Qt::Key_Delete) return QLineEdit::keyPressEvent(e);
        char key = 0;
        if (e->key() == Qt::Key_Backspace) {
            key = 8;
        } else if (e->text().size() == 1) {
            const char16_t c = e->text().at(0).unicode();
            // Characters beyond 8 bits can never pass a filter for digits;
            // they reach it as a character it will refuse.
            key = c < 0x80 ? static_cast<char>(c) : '\x7F';
        }
        if (key != 0 && filter) {
            const char typed = key;
            if (!filter(key)) {
                // A character dropped without a word would leave the user
                // guessing why nothing appeared; control keys say nothing.
                if (refused && static_cast<unsigned char>(typed) >= 0x20) refused(typed);
                e->accept();
                return;
            }
            if (key != typed) {
                insert(QString(QChar(static_cast<unsigned char>(key))));
                e->accept();
                return;
            }
        }
        QLineEdit::keyPressEvent(e);
    }

    // Where keys are filtered, the menu must not promise shortcuts (Ctrl+V...)
    // that the filter refuses; its entries themselves still work.
    void contextMenuEvent(QContextMenuEvent* e) override {
        if (!filters_keys || !filters_keys()) return QLineEdit::contextMenuEvent(e);
        QMenu* menu = createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            const QString text = action->text();
            if (const qsizetype tab = text.indexOf('\t'); tab >= 0) action->setText(text.left(tab));
            action->setShortcut(QKeySequence());
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
    }

public:
    std::function<bool()> filters_keys;
};

// The form's window. Escape closes a modal box but never the main window.
class FormWindow : public QDialog {
public:
    std::function<void()> resized;
    FormWindow()
        : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {}

protected:
    void resizeEvent(QResizeEvent* e) override {
        QDialog::resizeEvent(e);
        if (resized) resized();
    }
    void reject() override {
        if (isModal()) QDialog::reject();
    }
    // A dialog turns a close request into reject(), which the main window
    // ignores; the title bar's close button, Alt+F4 and the session must still
    // close it, which ends the program.
    void closeEvent(QCloseEvent* e) override {
        if (isModal()) return QDialog::closeEvent(e);
        e->accept();
    }
};

// A drop-down whose list (its popup, view, scroll bars and item delegate) is
// made when it first drops down. Qt makes the list as soon as the box gets a
// font, only to pass the font on; for the window's drop-downs that was a
// twentieth of the work before the window maps. Made on first use, the list
// gets what it would have had: the box's font, passed on as Qt passes it,
// and the same font on each of its parts that has none of its own.
//
// The wheel changes a drop-down only when it has the focus, and no longer
// gives the focus: scrolling over the window must not change a choice by the
// way.
class DropDown : public QComboBox {
public:
    explicit DropDown(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

    void showPopup() override {
        MakeList();
        QComboBox::showPopup();
    }

protected:
    void wheelEvent(QWheelEvent* e) override {
        if (!hasFocus()) return e->ignore();
        QComboBox::wheelEvent(e);
    }

    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange && !list_made_) {
            font_pending_ = true;
            QWidget::changeEvent(e);
            return;
        }
        QComboBox::changeEvent(e);
    }

private:
    void MakeList() {
        if (list_made_) return;
        list_made_ = true;
        // The list reports focus on its lines only while it is dropped down,
        // and is named as its drop-down is.
        setView(new FocusTruthfulView<QListView>(this));
        view()->setAccessibleName(accessibleName());
        // The style's menu-like popup ignores the style sheet's selection
        // colours and paints the highlighted line white on cream; a plain item
        // delegate takes them.
        setItemDelegate(new QStyledItemDelegate(this));
        if (!font_pending_) return;
        QEvent font_change(QEvent::FontChange);
        QComboBox::changeEvent(&font_change);
        for (QWidget* part : view()->window()->findChildren<QWidget*>())
            if (!part->testAttribute(Qt::WA_SetFont)) part->setFont(font());
    }

    bool list_made_ = false;
    bool font_pending_ = false;
};

// A list whose line is chosen with the left button only: a right click opens
// the context menu over the line the user has, without choosing another.
class UnitList : public FocusTruthfulView<QListWidget> {
public:
    using FocusTruthfulView<QListWidget>::FocusTruthfulView;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return e->ignore();
        FocusTruthfulView<QListWidget>::mousePressEvent(e);
    }
};

// Keeps a panel covering its parent's whole client area.
class FillParent : public QObject {
public:
    explicit FillParent(QWidget* child) : QObject(child), child_(child) {
        child->parentWidget()->installEventFilter(this);
        child->setGeometry(child->parentWidget()->rect());
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) child_->setGeometry(child_->parentWidget()->rect());
        return false;
    }

private:
    QWidget* child_;
};

// Never a default button, so Return in the other controls does not press it;
// focused, it takes Return as a click, as Space.
class PlainButton : public QPushButton {
public:
    PlainButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
        setAutoDefault(false);
        setDefault(false);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
            e->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

}  // namespace

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}
void TControl::SetPosition(int left, int top) { widget_->move(left, top); }
void TControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
bool TControl::Enabled() const { return widget_->isEnabled(); }
void TControl::SetHint(const std::string& hint) { widget_->setToolTip(Q(hint)); }
void TControl::SetHandCursor() { widget_->setCursor(Qt::PointingHandCursor); }
void TControl::SetAccessibleName(const std::string& name) { widget_->setAccessibleName(Q(name)); }
void TControl::SetAccessibleDescription(const std::string& description) {
    if (widget_->accessibleDescription() != Q(description))
        widget_->setAccessibleDescription(Q(description));
}

void TControl::SetKeyboardClickable() { widget_->setFocusPolicy(Qt::TabFocus); }

void TControl::Raise(const TNotifyEvent& event) {
    if (event) RunHandler([&] { event(this); });
}

void TControl::Raise(const TKeyPressEvent& event, char& key) {
    if (event) RunHandler([&] { event(this, key); });
}

namespace {

QMenu* StandardMenu(QWidget* widget, const QPoint& at) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->createStandardContextMenu();
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
        return text->createStandardContextMenu(at);
    return new QMenu(widget);
}

// Shows a hint computed at the moment it is asked for.
class HintProvider : public QObject {
public:
    HintProvider(QWidget* widget, std::function<std::string()> provider)
        : QObject(widget), provider_(std::move(provider)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::ToolTip) return false;
        std::string text;
        RunHandler([&] { text = provider_(); });
        auto* help = static_cast<QHelpEvent*>(e);
        if (text.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), Q(text), static_cast<QWidget*>(watched));
        return true;
    }

private:
    std::function<std::string()> provider_;
};

}  // namespace

void TControl::SetMenuEntries(std::vector<TMenuEntry> entries) {
    widget_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget_, &QWidget::customContextMenuRequested,
                     [this, entries = std::move(entries)](const QPoint& at) {
                         QMenu* menu = StandardMenu(widget_, at);
                         if (!menu->actions().isEmpty()) menu->addSeparator();
                         SeparateShortcuts(menu);
                         for (const TMenuEntry& entry : entries) {
                             QAction* action = menu->addAction(Q(entry.caption));
                             ShowShortcut(action, QKeySequence(Q(entry.shortcut)));
                             if (entry.enabled) action->setEnabled(entry.enabled());
                             const std::function<void()> run = entry.action;
                             QObject::connect(action, &QAction::triggered,
                                              [run] { RunHandler(run); });
                         }
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         menu->popup(widget_->mapToGlobal(at));
                     });
}

void TControl::SetHintProvider(std::function<std::string()> provider) {
    new HintProvider(widget_, std::move(provider));
}

void SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); }

TForm::TForm() {
    auto* window = new FormWindow;
    window->resized = [this] { Raise(OnResize); };
    dialog_ = window;
    widget_ = dialog_;
}

// The widgets go first, silenced, so that no handler runs on a form that is
// half taken apart; the control objects follow with owned_.
TForm::~TForm() {
    for (QObject* child : dialog_->findChildren<QObject*>()) child->blockSignals(true);
    delete dialog_;
}

void TForm::DescribeAtFocus(const std::string& text, const QWidget* except) {
    pending_description_ = Q(text);
    pending_except_ = except;
    if (describe_timer_ == nullptr) {
        describe_timer_ = new QTimer(widget_);
        describe_timer_->setSingleShot(true);
        QObject::connect(describe_timer_, &QTimer::timeout, [this] { ApplyDescription(); });
    }
    describe_timer_->start(0);
}

void TForm::ApplyDescription() {
    if (!described_) described_ = std::make_unique<DescribedPlace>();
    DescribedPlace& last = *described_;
    // The form's own control with the focus, even while a popup over it has
    // the keyboard.
    QWidget* focus = widget_->focusWidget();
    auto* list = qobject_cast<QAbstractItemView*>(focus);
    const QModelIndex line = list != nullptr ? list->currentIndex() : QModelIndex();
    const bool same_place = list != nullptr ? line.isValid() && QModelIndex(last.line) == line
                                            : focus != nullptr && last.widget == focus;
    // Taken back only where it still stands: a control may have been given
    // a description of its own since.
    if (!same_place) {
        if (last.widget && last.widget->accessibleDescription() == last.text)
            last.widget->setAccessibleDescription(QString());
        if (last.line.isValid() &&
            last.line.data(Qt::AccessibleDescriptionRole).toString() == last.text)
            const_cast<QAbstractItemModel*>(last.line.model())
                ->setData(last.line, QVariant(), Qt::AccessibleDescriptionRole);
        last = DescribedPlace{};
    }
    if (focus == nullptr || focus == pending_except_) return;
    if (list != nullptr) {
        if (!line.isValid()) return;
        if (same_place &&
            line.data(Qt::AccessibleDescriptionRole).toString() == pending_description_)
            return;
        list->model()->setData(line, pending_description_, Qt::AccessibleDescriptionRole);
        last.line = line;
        // A line's data raises no event of its own for a screen reader.
        QAccessibleEvent said(list, QAccessible::DescriptionChanged);
        said.setChild(line.row());
        QAccessible::updateAccessibility(&said);
    } else {
        if (focus->accessibleDescription() != pending_description_)
            focus->setAccessibleDescription(pending_description_);
        last.widget = focus;
    }
    last.text = pending_description_;
}

void TForm::SetCaption(const std::string& caption) { widget_->setWindowTitle(Q(caption)); }
std::string TForm::Caption() const { return widget_->windowTitle().toStdString(); }

void TForm::SetClientSize(int width, int height) {
    widget_->resize(width, height);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        widget_->move(area.center() - QPoint(width / 2, height / 2));
    }
}

void TForm::SetMinClientSize(int width, int height) { widget_->setMinimumSize(width, height); }

void TForm::Show() { widget_->show(); }

void TForm::AddShortcut(const std::string& keys, std::function<void()> action) {
    auto* shortcut = new QShortcut(QKeySequence(Q(keys)), widget_);
    QObject::connect(shortcut, &QShortcut::activated,
                     [action = std::move(action)] { RunHandler(action); });
}

int TForm::ShowModal() {
    dialog_->setModal(true);
    const int result = dialog_->exec();
    dialog_->setModal(false);
    return result;
}

TAdvPanel::TAdvPanel(QWidget* parent) {
    auto* frame = new QFrame(parent);
    static int serial = 0;
    frame->setObjectName(QString("panel%1").arg(++serial));
    widget_ = frame;
}

// An id selector keeps the panel's look from cascading onto its children.
void TAdvPanel::SetColours(const QColor& fill, const QColor& border) {
    widget_->setStyleSheet(QString("#%1 { background: %2; border: 1px solid %3; }")
                               .arg(widget_->objectName(), fill.name(), border.name()));
}

void TAdvPanel::SetAlignClient() { new FillParent(widget_); }

void TAdvPanel::SetGradient(const QColor& from, const QColor& to, const QColor& border) {
    widget_->setStyleSheet(
        QString("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %2, stop:1 %3);"
                " border: 1px solid %4; }")
            .arg(widget_->objectName(), from.name(), to.name(), border.name()));
}

TLabel::TLabel(QWidget* parent) {
    auto* label = new ClickLabel(parent);
    label->clicked = [this] { Raise(OnClick); };
    widget_ = label;
}
void TLabel::SetCaption(const std::string& caption) {
    Label()->setText(Q(caption));
    Label()->adjustSize();
}
std::string TLabel::Caption() const { return Label()->text().toStdString(); }
QLabel* TLabel::Label() const { return static_cast<QLabel*>(widget_); }

THTMLabel::THTMLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    widget_ = label;
}

void THTMLabel::SetHTMLLine0(const std::string& html) {
    html_ = html;
    auto* label = static_cast<QLabel*>(widget_);
    label->setText(Q(html));
    label->adjustSize();
}

TALComboBox::TALComboBox(QWidget* parent) : box_(new DropDown(parent)) {
    widget_ = box_;
    // activated comes from the user alone (mouse, keyboard, wheel); a pick of
    // the line already shown is no change.
    QObject::connect(box_, &QComboBox::activated, [this](int index) {
        if (index == last_index_) return;
        last_index_ = index;
        Raise(OnChange);
    });
}

void TALComboBox::Clear() {
    const QSignalBlocker quiet(box_);
    box_->clear();
    last_index_ = -1;
}

void TALComboBox::Add(const std::string& line) {
    const QSignalBlocker quiet(box_);
    box_->addItem(Q(line));
    last_index_ = box_->currentIndex();
}

void TALComboBox::AddLines(const std::vector<std::string>& lines) {
    const QSignalBlocker quiet(box_);
    box_->addItems(ToStringList(lines));
    last_index_ = box_->currentIndex();
}

int TALComboBox::Count() const { return box_->count(); }
std::string TALComboBox::Line(int index) const { return box_->itemText(index).toStdString(); }
int TALComboBox::ItemIndex() const { return box_->currentIndex(); }

void TALComboBox::SetSpokenLine(int index, const std::string& text) {
    box_->setItemData(index, Q(text), Qt::AccessibleTextRole);
}

void TALComboBox::SetLabel(const std::string& label) {
    auto* name = new QLabel(Q(label), box_->parentWidget());
    name->setBuddy(box_);
    name->hide();
}

void TALComboBox::SetItemIndex(int index) {
    const QSignalBlocker quiet(box_);
    box_->setCurrentIndex(index);
    last_index_ = box_->currentIndex();
}

TALListBox::TALListBox(QWidget* parent) : list_(new UnitList(parent)) {
    widget_ = list_;
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    QObject::connect(list_, &QListWidget::currentRowChanged, [this](int) { Raise(OnClick); });
}

void TALListBox::Clear() {
    const QSignalBlocker quiet(list_);
    list_->clear();
}

void TALListBox::AddLines(const std::vector<std::string>& lines) {
    const QSignalBlocker quiet(list_);
    list_->addItems(ToStringList(lines));
}

int TALListBox::Count() const { return list_->count(); }
std::string TALListBox::Line(int index) const {
    QListWidgetItem* item = list_->item(index);
    return item ? item->text().toStdString() : std::string();
}
int TALListBox::ItemIndex() const { return list_->currentRow(); }

void TALListBox::SetItemIndex(int index) {
    if (index < -1 || index >= list_->count())
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(index);
}

void TALListBox::Repaint() { list_->viewport()->update(); }

TALEdit::TALEdit(QWidget* parent) {
    auto* edit = new FilteredLineEdit(parent);
    edit->filter = [this](char& key) {
        Raise(OnKeyPress, key);
        return key != 0;
    };
    edit->refused = [this](char key) { Raise(OnKeyRefused, key); };
    edit->filters_keys = [this] { return static_cast<bool>(OnKeyPress); };
    QObject::connect(edit, &QLineEdit::textChanged, [this](const QString&) { Raise(OnChange); });
    widget_ = edit;
}

QLineEdit* TALEdit::LineEdit() const { return static_cast<QLineEdit*>(widget_); }
std::string TALEdit::Text() const { return LineEdit()->text().toStdString(); }

void TALEdit::SetText(const std::string& text) {
    const QString q = Q(text);
    if (q != LineEdit()->text()) LineEdit()->setText(q);
}

void TALEdit::SetReadOnly(bool read_only) { LineEdit()->setReadOnly(read_only); }
void TALEdit::SetRightAligned() { LineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter); }

void TALEdit::SetWarning(bool warning) {
    if (Warning() == warning) return;
    widget_->setProperty("warning", warning);
    // A style sheet reads properties when it polishes the widget.
    widget_->style()->unpolish(widget_);
    widget_->style()->polish(widget_);
    widget_->update();
}

bool TALEdit::Warning() const { return widget_->property("warning").toBool(); }

namespace {

// Hides a cue when its edit loses the focus: the cue speaks of that edit.
class HideOnFocusOut : public QObject {
public:
    HideOnFocusOut(QWidget* edit, QWidget* cue) : QObject(cue), cue_(cue) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusOut || e->type() == QEvent::Hide) cue_->hide();
        return false;
    }

private:
    QWidget* cue_;
};

}  // namespace

void TALEdit::ShowCue(const std::string& text) {
    QWidget* window = widget_->window();
    if (cue_ == nullptr) {
        // A child of the window, raised over the panels: it takes no focus
        // and no place in any layout, and needs no window manager.
        cue_ = new QLabel(window);
        cue_->setObjectName("cue");
        cue_->setStyleSheet(QString::fromStdString(
            WithPalette("#cue { background: @cue; color: @text; border: 1px solid @orange;"
                        " padding: 3px 6px; }")));
        cue_->setFont(widget_->font());
        cue_->setWordWrap(true);
        cue_->setAttribute(Qt::WA_TransparentForMouseEvents);
        cue_timer_ = new QTimer(cue_);
        cue_timer_->setSingleShot(true);
        QObject::connect(cue_timer_, &QTimer::timeout, cue_, &QWidget::hide);
        new HideOnFocusOut(widget_, cue_);
    }
    cue_->setText(Q(text));
    // As wide as the text needs up to a third of the window, as tall as it
    // then wraps; just under the edit, inside the window.
    const int most = std::max(240, window->width() / 3);
    cue_->setWordWrap(false);
    cue_->adjustSize();
    if (cue_->width() > most) {
        cue_->setWordWrap(true);
        cue_->resize(most, cue_->heightForWidth(most));
    }
    QPoint at = widget_->mapTo(window, QPoint(0, widget_->height() + 2));
    at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - cue_->width())));
    cue_->move(at);
    cue_->raise();
    cue_->show();
    cue_timer_->start(6000);
}

TALMemo::TALMemo(QWidget* parent) : edit_(new QPlainTextEdit(parent)) {
    widget_ = edit_;
    edit_->setReadOnly(true);
    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit_->setUndoRedoEnabled(false);
    edit_->document()->setDocumentMargin(2);
}

void TALMemo::Clear() {
    lines_.clear();
    replace_ = true;
    if (updating_ == 0) FlushToWidget();
}

void TALMemo::Add(const std::string& line) {
    lines_.push_back(line);
    if (updating_ == 0) FlushToWidget();
}

void TALMemo::BeginUpdate() {
    if (updating_++ == 0) edit_->setUpdatesEnabled(false);
}

void TALMemo::EndUpdate() {
    if (updating_ == 0 || --updating_ != 0) return;
    FlushToWidget();
    edit_->setUpdatesEnabled(true);
}

// Brings the widget up to lines_: one setPlainText for a new text, one
// appendPlainText for lines added since the last showing.
void TALMemo::FlushToWidget() {
    // Every change of the widget's text is sent whole to a screen reader:
    // a new text goes in with one call.
    if (replace_ || lines_.size() < shown_ || shown_ == 0) {
        replace_ = false;
        QString text;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (i) text += '\n';
            text += Q(lines_[i]);
        }
        edit_->setPlainText(text);
    } else if (lines_.size() > shown_) {
        QString text;
        for (std::size_t i = shown_; i < lines_.size(); ++i) {
            if (i > shown_) text += '\n';
            text += Q(lines_[i]);
        }
        edit_->appendPlainText(text);
    }
    shown_ = lines_.size();
}

void TALMemo::SetCaret(int position, int selection_length) {
    FlushToWidget();
    QTextCursor cursor = edit_->textCursor();
    cursor.setPosition(position);
    cursor.setPosition(position + selection_length, QTextCursor::KeepAnchor);
    edit_->setTextCursor(cursor);
    edit_->ensureCursorVisible();
}

TALCheckBox::TALCheckBox(QWidget* parent, const std::string& caption)
    : box_(new QCheckBox(Q(caption), parent)) {
    widget_ = box_;
    QObject::connect(box_, &QCheckBox::clicked, [this](bool) { Raise(OnClick); });
}

bool TALCheckBox::Checked() const { return box_->isChecked(); }
void TALCheckBox::SetChecked(bool checked) {
    const QSignalBlocker quiet(box_);
    box_->setChecked(checked);
}

TALButton::TALButton(QWidget* parent, const std::string& caption) {
    auto* button = new PlainButton(Q(caption), parent);
    QObject::connect(button, &QPushButton::clicked, [this](bool) { Raise(OnClick); });
    widget_ = button;
}

TImage::TImage(QWidget* parent) {
    auto* label = new ClickLabel(parent);
    label->clicked = [this] { Raise(OnClick); };
    widget_ = label;
}

void TALButton::SetGlyph(const QPixmap& glyph) {
    auto* button = static_cast<QPushButton*>(widget_);
    button->setIcon(QIcon(glyph));
    button->setIconSize(glyph.deviceIndependentSize().toSize());
}

void TImage::SetPicture(const QPixmap& picture) {
    auto* label = static_cast<ClickLabel*>(widget_);
    label->picture_source = nullptr;
    label->setPixmap(picture);
}

void TImage::SetPictureSource(std::function<QPixmap()> source) {
    static_cast<ClickLabel*>(widget_)->picture_source = std::move(source);
}
