// The toolkit's floor for start-up: one window with one label, nothing else.
// bench/measure.sh times it beside the game.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Telkiran"));
    // Its corner is its background, which bench/startup_probe looks for.
    label.setMargin(6);
    label.show();
    return application.exec();
}
