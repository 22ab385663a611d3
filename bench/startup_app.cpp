// The program itself, as main.cpp starts it, ended once its main window shows.
#include "startup_shown.h"

#include "app/karvatheditapp.h"

int main(int argc, char *argv[])
{
    CKarvathEditApp app(argc, argv);
    ExitWhenShown exitWhenShown;
    app.installEventFilter(&exitWhenShown);
    return app.Run();
}
