// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/controls.h"

TApplication* Application = nullptr;

namespace {

// The window is laid out in pixels. A screen that reports 72 dpi (Xvfb does)
// would otherwise shrink it to three quarters; whole scale factors keep the
// layout and still enlarge it on a high-density screen.
std::unique_ptr<QApplication> MakeQtApplication(int& argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : qt_(MakeQtApplication(argc, argv)) {
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    if (Application == this) Application = nullptr;
}

void TApplication::Adopt(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

TForm* TApplication::MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

int TApplication::Run() {
    if (TForm* main = MainForm()) main->Show();
    return qt_->exec();
}

std::string ErrorReportText(const std::string& message) {
    if (!message.empty() && message.back() == '.') return message;
    return message + ".";
}

void TApplication::ShowException(const std::string& message) {
    const std::string text = ErrorReportText(message);
    if (reporter_) {
        reporter_(Title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(Title),
                    QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

void TApplication::SetErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        if (Application) Application->ShowException(e.what());
    } catch (...) {
        if (Application) Application->ShowException("Unknown error");
    }
}
