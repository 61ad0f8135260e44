#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <clocale>

#include "app/GApplicationBrain.h"
#include "app/GraphoniAppController.h"
#include "core/GUtils.h"
#include "text/QLBStringConversion.h"

int main(int argc, char* argv[])
{
    // Traces and assertions of every layer go through the core from the first line on.
    GUtils::InstallDiagnostics();
    QApplication app(argc, argv);
    // Qt takes the C library's locale from the environment; numbers in files must not follow it.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationVersion(QStringLiteral(GRAPHONI_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Graphoni"));
    QApplication::setApplicationName(QStringFromCppString(GApplicationBrain::GetApplicationName()));

    const bool quitAfterStart = QApplication::arguments().contains(QStringLiteral("--quit-after-start"));

    GraphoniAppController controller;
    controller.startUp();
    QObject::connect(&app, &QApplication::aboutToQuit, &controller, &GraphoniAppController::cleanUp);

    if (quitAfterStart)
        QTimer::singleShot(0, &app, &QApplication::quit);
    return QApplication::exec();
}
