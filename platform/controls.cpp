#include "platform/controls.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextCursor>

#include "platform/application.h"
#include "platform/exception.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QStringList ToStringList(const std::vector<std::string>& lines) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) list.append(Q(line));
    return list;
}

// A label that reports a click released over it.
class ClickLabel : public QLabel {
public:
    std::function<void()> clicked;
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clicked) clicked();
        QLabel::mouseReleaseEvent(e);
    }
};

// A line edit whose typed characters pass a filter first. A character is what
// a key would insert: backspace is character 8, Ctrl+letter its control code.
class FilteredLineEdit : public QLineEdit {
public:
    std::function<bool(char& key)> filter;  // false: drop the key
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override {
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
};

// The form's window. Escape closes a modal box but never the main window.
class FormWindow : public QDialog {
public:
    FormWindow() : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {}

protected:
    void reject() override {
        if (isModal()) QDialog::reject();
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

void TControl::Raise(const TNotifyEvent& event) {
    if (event) RunHandler([&] { event(this); });
}

void TControl::Raise(const TKeyPressEvent& event, char& key) {
    if (event) RunHandler([&] { event(this, key); });
}

TForm::TForm() {
    dialog_ = new FormWindow;
    widget_ = dialog_;
}

// The widgets go first, silenced, so that no handler runs on a form that is
// half taken apart; the control objects follow with owned_.
TForm::~TForm() {
    for (QObject* child : dialog_->findChildren<QObject*>()) child->blockSignals(true);
    delete dialog_;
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

void TForm::Show() { widget_->show(); }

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

TALComboBox::TALComboBox(QWidget* parent) : box_(new QComboBox(parent)) {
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

void TALComboBox::SetItemIndex(int index) {
    const QSignalBlocker quiet(box_);
    box_->setCurrentIndex(index);
    last_index_ = box_->currentIndex();
}

TALListBox::TALListBox(QWidget* parent) : list_(new QListWidget(parent)) {
    widget_ = list_;
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    QObject::connect(list_, &QListWidget::currentRowChanged, [this](int) { Raise(OnClick); });
}

void TALListBox::Clear() {
    const QSignalBlocker quiet(list_);
    list_->clear();
}

void TALListBox::Add(const std::string& line) {
    const QSignalBlocker quiet(list_);
    list_->addItem(Q(line));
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

TALMemo::TALMemo(QWidget* parent) : edit_(new QPlainTextEdit(parent)) {
    widget_ = edit_;
    edit_->setReadOnly(true);
    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit_->setUndoRedoEnabled(false);
    edit_->document()->setDocumentMargin(2);
}

void TALMemo::Clear() {
    lines_.clear();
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
    if (lines_.size() < shown_ || shown_ == 0) {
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
    auto* button = new QPushButton(Q(caption), parent);
    QObject::connect(button, &QPushButton::clicked, [this](bool) { Raise(OnClick); });
    widget_ = button;
}

TImage::TImage(QWidget* parent) {
    auto* label = new ClickLabel(parent);
    label->clicked = [this] { Raise(OnClick); };
    widget_ = label;
}

void TImage::SetPicture(const QPixmap& picture) { static_cast<QLabel*>(widget_)->setPixmap(picture); }
