#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalShow.h"
#include "platform/ProcessEnd.h"
#include "platform/Random.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(vb::kAppTitle));

    vb::QtMessageBoxes messageBoxes;
    vb::QtModalShow modalShow;
    vb::RealProcess process;
    vb::LinearRandom random;
    vb::SystemClock clock;
    vb::MessageBoxes::Install(&messageBoxes);
    vb::ModalShows::Install(&modalShow);
    vb::Process::Install(&process);
    vb::RandomNumbers::Install(&random);
    vb::Clocks::Install(&clock);

    QWidget window;
    window.setWindowTitle(QString::fromLatin1(vb::kAppTitle));
    window.setFixedSize(1024, 768);
    window.show();
    return QApplication::exec();
}
