// Qt Quick tests of the playlist and USB file rows, loaded from the
// resources of the display_audio library.
#include <QObject>
#include <QtQuickTest>

#include "keepgldriver.h"

class AudioRowsSetup : public QObject {
    Q_OBJECT
public:
    AudioRowsSetup() { Q_INIT_RESOURCE(display_audio); }
public slots:
    void applicationAvailable() { keepGlDriverLoaded(); }
};

QUICK_TEST_MAIN_WITH_SETUP(audio_rows, AudioRowsSetup)

#include "audio_rows_test.moc"
