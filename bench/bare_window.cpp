// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the window's start-up: a bare Qt Widgets window of the
// main window's client size with nothing in it. window_startup times both in
// one run (see the README).
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.resize(924, 508);
    window.show();
    return app.exec();
}
