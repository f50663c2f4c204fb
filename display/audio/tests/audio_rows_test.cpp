// Qt Quick tests of the playlist and USB file rows, loaded precompiled from
// the audio pages' resources every configuration carries.
#include <QObject>
#include <QtQuickTest>

#include "keepgldriver.h"

class AudioRowsSetup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { keepGlDriverLoaded(); }
};

QUICK_TEST_MAIN_WITH_SETUP(audio_rows, AudioRowsSetup)

#include "audio_rows_test.moc"
