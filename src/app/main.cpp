#include "qtuiservices.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The display name stays unset: Qt would append it to the window caption.
    QApplication::setApplicationName(ApplicationTitle());

    QtUiServices ui;
    TForm1 form(ui);
    form.show();
    return QApplication::exec();
}
