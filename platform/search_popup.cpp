// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/search_popup.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/application.h"
#include "platform/item_views.h"
#include "platform/look.h"
#include "platform/menu_entries.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A field whose placeholder is the muted grey, 6:1 on white. A style sheet
// that gives a field its text colour writes the placeholder in that colour
// at half strength (4:1 on white) and has no colour of its own for it, so the
// field sets it again whenever a style has polished it.
class FinderField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* e) override {
        const bool done = QLineEdit::event(e);
        if (e->type() == QEvent::Polish || e->type() == QEvent::StyleChange) {
            QPalette colours = palette();
            if (colours.color(QPalette::PlaceholderText) != QColor(kMutedText)) {
                colours.setColor(QPalette::PlaceholderText, QColor(kMutedText));
                setPalette(colours);
            }
        }
        return done;
    }

    void contextMenuEvent(QContextMenuEvent* e) override {
        QMenu* menu = createStandardContextMenu();
        SeparateShortcuts(menu);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
    }
};

}  // namespace

// Up, Down, Page Up and Page Down reach the list while typing goes on in the
// field; Return and Ctrl+Return choose; the keys that opened the popup select
// the text again, so that what is typed next replaces it.
class KeyRouter : public QObject {
public:
    KeyRouter(QLineEdit* field, QListWidget* list, std::function<void(bool)> choose)
        : QObject(field), field_(field), list_(list), choose_(std::move(choose)) {
        field->installEventFilter(this);
    }

    QList<QKeySequence> select_keys;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        const QKeySequence typed(key->keyCombination());
        for (const QKeySequence& keys : select_keys)
            if (keys.matches(typed) == QKeySequence::ExactMatch) {
                field_->selectAll();
                return true;
            }
        switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                QApplication::sendEvent(list_, key);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                choose_(key->modifiers().testFlag(Qt::ControlModifier));
                return true;
            case Qt::Key_F4:
                // The popup holds the keyboard, so the window manager never
                // sees Alt+F4: the popup passes it on to the window beneath.
                if (!key->modifiers().testFlag(Qt::AltModifier)) return false;
                list_->window()->hide();
                if (QWidget* beneath = list_->window()->parentWidget()) beneath->window()->close();
                return true;
            default:
                return false;
        }
    }

private:
    QLineEdit* field_;
    QListWidget* list_;
    std::function<void(bool)> choose_;
};

TSearchPopup::TSearchPopup(QWidget* over) : over_(over) {
    auto* frame = new QFrame(over, Qt::Popup);
    frame->setObjectName("searchPopup");
    frame->setFrameShape(QFrame::Box);
    frame->setStyleSheet(QString::fromStdString(
        WithPalette("#searchPopup { background: @cream; border: 1px solid @orange; }"
                    "QLineEdit { background: @white; color: @text; border: 1px solid @focus;"
                    " padding: 2px; selection-background-color: @deepviolet;"
                    " selection-color: @white; }"
                    "QListWidget { background: @cream; color: @text; border: 1px solid @border; }"
                    "QListWidget::item:selected { background: @deepviolet; color: @white; }"
                    "QListWidget::item:disabled { color: @muted; }")));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    field_ = new FinderField(frame);
    field_->setAccessibleName("Find a unit or type a conversion");

    // The field keeps the focus while the list follows the typing; a screen
    // reader hears the line Return would choose as the field's description.
    list_ = new FocusTruthfulView<QListWidget>(frame);
    list_->setAccessibleName("Matches");
    list_->setFocusPolicy(Qt::NoFocus);
    // A long line (the note of how a query was read) wraps instead of
    // scrolling sideways, so every line stays readable at the popup's width.
    list_->setWordWrap(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(field_);
    layout->addWidget(list_);
    widget_ = frame;

    QObject::connect(field_, &QLineEdit::textChanged, [this](const QString& text) {
        if (OnSearch) RunHandler([&] { OnSearch(text.toStdString()); });
    });
    auto choose = [this](bool alternate) {
        const int line = list_->currentRow();
        if (line >= 0 && OnChoose) RunHandler([&] { OnChoose(line, alternate); });
    };
    router_ = new KeyRouter(field_, list_, choose);
    QObject::connect(list_, &QListWidget::currentRowChanged, [this](int) { SayCurrentLine(); });
    QObject::connect(list_, &QListWidget::itemActivated, [this, choose](QListWidgetItem*) {
        choose(QApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
    });
}

// The popup's widgets call back into this object, so they go with it.
TSearchPopup::~TSearchPopup() {
    widget_->blockSignals(true);
    delete widget_;
}

void TSearchPopup::Open() {
    // Across the top of the window, where the eye already is.
    const int width = std::min(560, over_->width() - 20);
    const QPoint at = over_->mapToGlobal(QPoint((over_->width() - width) / 2, 40));
    widget_->move(at);
    widget_->setFixedWidth(width);
    if (note_ != nullptr) note_->hide();
    Fit();
    widget_->show();
    field_->setFocus(Qt::PopupFocusReason);
    field_->selectAll();
}

void TSearchPopup::Close() { widget_->hide(); }

void TSearchPopup::SetSelectKeys(const std::vector<std::string>& keys) {
    router_->select_keys.clear();
    for (const std::string& k : keys) router_->select_keys.append(QKeySequence(Q(k)));
}

void TSearchPopup::CloseWithNote(const std::string& note) {
    const QPoint at = widget_->pos();
    Close();
    if (note_ == nullptr) {
        // A tool tip window: it takes no focus, and no key or click is needed
        // to make it go.
        note_ = new QLabel(over_, Qt::ToolTip);
        note_->setObjectName("searchNote");
        note_->setStyleSheet(
            QString::fromStdString(WithPalette("#searchNote { background: @cream; color: @text;"
                                               " border: 1px solid @orange; padding: 4px 8px; }")));
        note_->setFont(field_->font());
        note_timer_ = new QTimer(note_);
        note_timer_->setSingleShot(true);
        QObject::connect(note_timer_, &QTimer::timeout, note_, &QWidget::hide);
    }
    // One line when it fits the popup's width, wrapped to that width when not.
    note_->setText(Q(note));
    note_->setWordWrap(false);
    note_->adjustSize();
    if (note_->width() > widget_->width()) {
        note_->setWordWrap(true);
        note_->resize(widget_->width(), note_->heightForWidth(widget_->width()));
    }
    note_->move(at);
    note_->show();
    note_timer_->start(2500);
}
bool TSearchPopup::IsOpen() const { return widget_->isVisible(); }
std::string TSearchPopup::Text() const { return field_->text().toStdString(); }
void TSearchPopup::SetText(const std::string& text) { field_->setText(Q(text)); }
void TSearchPopup::SetPlaceholder(const std::string& text) {
    field_->setPlaceholderText(Q(text));
    field_->setToolTip(Q(text));
}

void TSearchPopup::SetLines(const std::vector<std::string>& lines, int current, bool selectable) {
    list_->setUpdatesEnabled(false);
    // The field's description changes once, to the new current line.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const std::string& line : lines) {
        auto* item = new QListWidgetItem(Q(line), list_);
        if (!selectable) item->setFlags(Qt::NoItemFlags);
    }
    if (current >= 0 && current < list_->count()) list_->setCurrentRow(current);
    list_->setUpdatesEnabled(true);
    SayCurrentLine();
    Fit();
}

void TSearchPopup::SetNote(const std::string& note) {
    SetLines({note}, -1, false);
    if (field_->accessibleDescription() != Q(note)) field_->setAccessibleDescription(Q(note));
}

void TSearchPopup::SayCurrentLine() {
    QListWidgetItem* item = list_->currentItem();
    const QString line = item != nullptr ? item->text() : QString();
    if (field_->accessibleDescription() != line) field_->setAccessibleDescription(line);
}

// As tall as its lines need, up to a dozen; the field alone when there are none.
void TSearchPopup::Fit() {
    const int rows = std::min(list_->count(), 12);
    list_->setVisible(rows > 0);
    // Each line as tall as it wraps at the popup's width (the list's own hint
    // does not know that width before it is shown).
    const int margins =
        widget_->layout()->contentsMargins().left() + widget_->layout()->contentsMargins().right();
    const int text_width =
        widget_->width() - margins - 2 * list_->frameWidth() - 8 -
        (list_->count() > rows ? list_->verticalScrollBar()->sizeHint().width() : 0);
    const QFontMetrics metrics(list_->font());
    int height = 0;
    for (int row = 0; row < rows; ++row) {
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, std::max(text_width, 50), 100000),
                                                   Qt::TextWordWrap, list_->item(row)->text());
        // Whole extra lines only: a sign from a fallback font may stand a
        // little taller than the list's font without wrapping anything.
        const int lines = std::max(1, wrapped.height() / metrics.lineSpacing());
        height += list_->sizeHintForRow(row) + (lines - 1) * metrics.lineSpacing();
    }
    list_->setFixedHeight(height + 2 * list_->frameWidth() + 2);
    widget_->adjustSize();
}

std::vector<std::string> TSearchPopup::Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < list_->count(); ++i) lines.push_back(list_->item(i)->text().toStdString());
    return lines;
}

int TSearchPopup::CurrentLine() const { return list_->currentRow(); }
