// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: its title, the forms it creates (the first is the
// main window), the message loop, and the standard error report that every
// exception leaving an event handler ends in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class TForm;

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    std::string Title;

    /// Creates a form; the first one created becomes the main window.
    template <typename Form>
    Form* CreateForm() {
        auto form = std::make_unique<Form>();
        Form* raw = form.get();
        Adopt(std::move(form));
        return raw;
    }
    TForm* MainForm() const;

    /// Shows the main window and runs the message loop until it is closed.
    int Run();

    /// The standard error report: a message box titled with Title, the message
    /// followed by a full stop, and the error icon. Tests replace the box.
    void ShowException(const std::string& message);
    using ErrorReporter = std::function<void(const std::string& title, const std::string& text)>;
    void SetErrorReporter(ErrorReporter reporter);

private:
    void Adopt(std::unique_ptr<TForm> form);

    std::unique_ptr<QApplication> qt_;
    std::vector<std::unique_ptr<TForm>> forms_;
    ErrorReporter reporter_;
};

/// The one application object; null outside its lifetime.
extern TApplication* Application;

/// Runs an event handler; an exception leaving it goes to the error report and
/// never reaches Qt.
void RunHandler(const std::function<void()>& handler);

/// The text the error report shows for a message: a full stop is added unless
/// the message already ends with one.
std::string ErrorReportText(const std::string& message);
