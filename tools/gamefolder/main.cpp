/*
 * Command-line entry of the demo game folder generator. It takes exactly one output directory plus
 * the optional --small and --data DIR, fills gamefolder::Options from them and hands them to
 * gamefolder::Generate. The exit code is 2 for a wrong argument count, 1 when generation throws,
 * and 0 otherwise.
 */
#include "tools/gamefolder/GameFolder.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Text on the pictures needs fonts, hence a GUI application; the build runs this with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is built only after QT_QPA_PLATFORM is settled, because the platform plugin
    // is chosen when QGuiApplication is constructed.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tessarine-gamefolder"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Generates the demo game folder."));
    parser.addHelpOption();
    const QCommandLineOption small(QStringLiteral("small"), QStringLiteral("Write small pictures (for tests)."));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Copy the hand-authored game data under DIR and draw the pictures of "
                                                "the world its location files describe."),
                                  QStringLiteral("DIR"));
    parser.addOption(small);
    parser.addOption(data);
    parser.addPositionalArgument(QStringLiteral("OUTPUT_DIR"), QStringLiteral("The game folder to create or update."));
    // process() prints the help and exits for --help, and it stops with an error for an unknown
    // option.
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        std::fprintf(stderr, "tessarine-gamefolder: expected one OUTPUT_DIR\n\n%s", qPrintable(parser.helpText()));
        return 2;
    }

    gamefolder::Options options;
    options.outputDir = positional.front();
    options.dataDir = parser.value(data);
    // Without --small the pictures are drawn at the game's size.
    options.pictureSize = parser.isSet(small) ? gamefolder::PictureSize::Small : gamefolder::PictureSize::Game;
    try {
        gamefolder::Generate(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessarine-gamefolder: %s\n", error.what());
        return 1;
    }
    return 0;
}
