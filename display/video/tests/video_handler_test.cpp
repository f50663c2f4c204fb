// The video handlers' own parts: meta-objects, name lists and their emit
// rules, the media naming rule and URLs, the picture test and the pipeline
// descriptions.
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include "areatest.h"
#include "coretest.h"
#include "videomedia.h"
#include "videomenueventhandler.h"
#include "videoplaylisteventhandler.h"

namespace {

const char *const BUILT_IN_TILE =
    "urisourcebin uri=\"%1%2\" ! parsebin ! queue ! vaapidecodebin ! queue ! videoconvert ! qtvideosink";
// Default full-screen pipeline, with a single %1. The demuxer named dmux feeds two branches: a
// video branch ending in qtvideosink and an audio branch ending in pulsesink.
const char *const BUILT_IN_FULLSCREEN =
    "urisourcebin uri=\"%1\" ! parsebin name=dmux dmux. ! queue ! vaapidecodebin ! queue ! videoconvert ! "
    "qtvideosink dmux. ! decodebin3 ! audioconvert ! pulsesink";

// "name" read-only, "name=" writable, "NAME:value" constant.
QStringList propertiesOf(const QObject &object)
{
    const QMetaObject &meta = *object.metaObject();
    QStringList properties;
    // Starting at propertyOffset skips QObject's own properties, such as objectName. Only the
    // class's own properties are listed, in declaration order, so the expected lists in
    // metaObjects also pin that order.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); i++) {
        const QMetaProperty property = meta.property(i);
        const QString name = QString::fromLatin1(property.name());
        // A constant property has no notify signal, so its current value is shown instead. For
        // example, DISPLAY_P58 reading 5 gives "DISPLAY_P58:5", and a writable playOnStart
        // notifying playOnStartChanged gives "playOnStart=/playOnStartChanged".
        if (property.isConstant())
            properties << name + ':' + property.read(&object).toString();
        else
            properties << name + (property.isWritable() ? "=" : "") + "/" +
                              QString::fromLatin1(property.notifySignal().name());
    }
    return properties;
}

// Signatures with parameter names, as QML sees them.
QStringList methodsOf(const QObject &object, QMetaMethod::MethodType type)
{
    const QMetaObject &meta = *object.metaObject();
    QStringList methods;
    // methodOffset skips QObject's own methods, such as destroyed and deleteLater. The type filter
    // then keeps only signals, or only invokable methods, in declaration order.
    for (int i = meta.methodOffset(); i < meta.methodCount(); i++) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() != type)
            continue;
        QStringList parameters;
        // Each parameter becomes "type name", for example "QString position". The names are the
        // ones recorded from the declaration, so renaming a parameter changes the expected strings
        // and the argument names QML sees.
        for (int p = 0; p < method.parameterCount(); p++)
            parameters << QString::fromLatin1(QMetaType::typeName(method.parameterType(p))) + ' ' +
                              QString::fromLatin1(method.parameterNames().at(p));
        methods << QString::fromLatin1(method.name()) + '(' + parameters.join(", ") + ')';
    }
    return methods;
}

}  // namespace

// Qt Test runs these slots in declaration order. The handlers reached through instance() live
// across all tests, so values they read in one test can still be there in a later one. That is why
// each test sets, through m_standIn, every value it reads before it refreshes.
class VideoHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    // init runs before every test function and before every data row. Clearing here keeps a
    // simulated read error, such as the one added in failedListEmptiesIt, from reaching the next
    // row.
    void init() { sim_clear_faults(m_standIn.sim()); }
    void metaObjects();
    void nameList_data();
    void nameList();
    void listSignals_data();
    void listSignals();
    void failedListEmptiesIt_data();
    void failedListEmptiesIt();
    void scalars_data();
    void scalars();
    void mediaPaths_data();
    void mediaPaths();
    void mediaUrlOfTheHandler();
    void pipelineSources_data();
    void pipelineSources();
    void pictures_data();
    void pictures();
    void pipelines_data();
    void pipelines();
    void inactiveClearedAtConstruction();

private:
    // One simulation shared by the whole run. The singleton handlers and the handlers constructed
    // inside tests all read the values set through it.
    StandIn m_standIn;
};

void VideoHandlerTest::metaObjects()
{
    const VideoMenuEventHandler &menu = VideoMenuEventHandler::instance();
    // The direct superclass must be QObject. With no class in between, the offset-based lists
    // cover the handler's whole interface.
    QCOMPARE(menu.metaObject()->superClass(), &QObject::staticMetaObject);
    QCOMPARE(propertiesOf(menu),
             (QStringList{"playOnStart=/playOnStartChanged", "playOnEnd=/playOnEndChanged",
                          "picSecondsStart=/picSecondsStartChanged", "picSecondsEnd=/picSecondsEndChanged",
                          "playlistStart/playlistStartChanged", "playlistEnd/playlistEndChanged",
                          "usbFileList/usbFileListChanged", "videoLang=/videoLangChanged", "available/availableChanged",
                          "DISPLAY_NONE:0", "DISPLAY_NOVIDEO:1", "DISPLAY_VIDEO:2", "DISPLAY_STELO:3",
                          "DISPLAY_T73:4", "DISPLAY_P58:5"}));
    // Parameter names are checked verbatim, so playlistStartMoveDown's "filename" and the other
    // moves' "position" are both part of the expected interface.
    QCOMPARE(methodsOf(menu, QMetaMethod::Signal),
             (QStringList{"playOnStartChanged(bool playOnStart)", "playOnEndChanged(bool playOnEnd)",
                          "picSecondsStartChanged(uint picSecondsStart)", "picSecondsEndChanged(uint picSecondsEnd)",
                          "playlistStartChanged(QStringList playlistStart)",
                          "playlistEndChanged(QStringList playlistEnd)", "usbFileListChanged(QStringList usbFileList)",
                          "videoLangChanged(uint videoLang)", "availableChanged(uint available)"}));
    QCOMPARE(methodsOf(menu, QMetaMethod::Method),
             (QStringList{"playlistStartMoveDown(QString filename)", "playlistStartMoveUp(QString position)",
                          "playlistEndMoveDown(QString position)", "playlistEndMoveUp(QString position)",
                          "playlistStartAdd(QString filename)", "playlistEndAdd(QString filename)",
                          "playlistStartDelete(QString filename)", "playlistEndDelete(QString filename)"}));

    const VideoPlaylistEventHandler &playlist = VideoPlaylistEventHandler::instance();
    QCOMPARE(playlist.metaObject()->superClass(), &QObject::staticMetaObject);
    QCOMPARE(propertiesOf(playlist),
             (QStringList{"inactive/inactiveChanged", "videoPlaying=/videoPlayingChanged", "pathPrefix/pathPrefixChanged",
                          "staticPathPrefix/staticPathPrefixChanged", "gstPipeline/gstPipelineChanged",
                          "gstFullscreenPipeline/gstFullscreenPipelineChanged"}));
    // staticPathPrefixChanged carries a parameter named pathPrefix, and the comparison holds that
    // name exactly.
    QCOMPARE(methodsOf(playlist, QMetaMethod::Signal),
             (QStringList{"inactiveChanged(bool inactive)", "pathPrefixChanged(QString pathPrefix)",
                          "videoPlayingChanged(bool videoPlaying)", "staticPathPrefixChanged(QString pathPrefix)",
                          "gstPipelineChanged(QString gstPipeline)",
                          "gstFullscreenPipelineChanged(QString gstFullscreenPipeline)"}));
    QCOMPARE(methodsOf(playlist, QMetaMethod::Method),
             (QStringList{"isPicture(QString filepath)", "mediaUrl(QString name)",
                          "pipelineSource(QString pipeline, QStringList urls)"}));
}

void VideoHandlerTest::nameList_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<QStringList>("names");
    // Empty pieces between doubled or trailing colons are dropped, not kept as empty names. Here
    // ten pieces reduce to two names.
    QTest::newRow("built-in and user name, doubled and trailing colons")
        << QByteArray("vyr_intro.mp4::clip.mp4:") << QStringList{"vyr_intro.mp4", "clip.mp4"};
    QTest::newRow("one name") << QByteArray("poster.png") << QStringList{"poster.png"};
    QTest::newRow("colons only") << QByteArray(":::") << QStringList{};
    // The explicit length 17 keeps the NUL and "c.mp4" inside the buffer. Splitting stops at the
    // NUL, so only a.mp4 and b.mp4 come out.
    QTest::newRow("ends at the first NUL") << QByteArray("a.mp4:b.mp4\0c.mp4", 17) << QStringList{"a.mp4", "b.mp4"};
    // The literal is split after \xbc so that the hex escape does not swallow the following 'b'.
    // The bytes C3 BC are decoded as UTF-8 and become ü.
    QTest::newRow("UTF-8") << QByteArray("Sonne \xc3\xbc" "ber.mp4") << QStringList{QStringLiteral("Sonne über.mp4")};
    QTest::newRow("length 0") << QByteArray() << QStringList{};
}

// Every list is split the same way; the USB list shows it.
void VideoHandlerTest::nameList()
{
    QFETCH(QByteArray, buffer);
    QFETCH(QStringList, names);
    VideoMenuEventHandler &handler = VideoMenuEventHandler::instance();
    // The buffer is set before refresh, and refresh rereads only this id. Because the singleton is
    // used, each row overwrites the list left by the row before.
    QVERIFY(sim_set_buffer(m_standIn.sim(), SV_VIDEO_USB_FILE_LIST, bytesOf(buffer), 0));
    handler.refresh(SV_VIDEO_USB_FILE_LIST);
    QCOMPARE(handler.usbFileList(), names);
}

void VideoHandlerTest::listSignals_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("signalCount");
    QTest::addColumn<QString>("output");
    const QByteArray list("vyr_intro.mp4:clip.mp4");
    const QString announced = QStringLiteral("detected start playlist change\n");
    // The empty list becomes two names, which is one signal and one announcement. The second,
    // identical read emits nothing.
    QTest::newRow("start, same list twice") << uint(SV_VIDEO_PLAYLIST_START) << QByteArray("playlistStartChanged")
                                            << list << 1 << announced;
    QTest::newRow("start, another list") << uint(SV_VIDEO_PLAYLIST_START) << QByteArray("playlistStartChanged")
                                         << QByteArray("clip.mp4") << 2 << announced + announced;
    // Leading, doubled and trailing colons split into the same two names. The change check works
    // on the parsed list, not the raw bytes, so the count stays at 1.
    QTest::newRow("start, same names other colons") << uint(SV_VIDEO_PLAYLIST_START)
                                                    << QByteArray("playlistStartChanged")
                                                    << QByteArray(":vyr_intro.mp4::clip.mp4:") << 1 << announced;
    // A length-0 read is signalled even after a non-empty list, which gives 2 signals. That
    // emission prints no second announcement.
    QTest::newRow("start, then length 0") << uint(SV_VIDEO_PLAYLIST_START) << QByteArray("playlistStartChanged")
                                          << QByteArray() << 2 << announced;
    // The end playlist follows the same change rule as the start playlist but prints nothing on
    // stdout.
    QTest::newRow("end, same list twice") << uint(SV_VIDEO_PLAYLIST_END) << QByteArray("playlistEndChanged") << list
                                          << 1 << QString();
    QTest::newRow("end, another list") << uint(SV_VIDEO_PLAYLIST_END) << QByteArray("playlistEndChanged")
                                       << QByteArray("clip.mp4") << 2 << QString();
    // The USB list is signalled on every read, so two identical reads still give 2.
    QTest::newRow("usb, same list twice") << uint(SV_VIDEO_USB_FILE_LIST) << QByteArray("usbFileListChanged") << list
                                          << 2 << QString();
}

// From an empty list, one list and then a second one: the playlists signal
// a change only (the start playlist announcing it), a length of 0 always,
// the USB list every read.
void VideoHandlerTest::listSignals()
{
    QFETCH(uint, id);
    QFETCH(QByteArray, signal);
    QFETCH(QByteArray, second);
    QFETCH(int, signalCount);
    QFETCH(QString, output);
    // Setting length 0 before construction makes the fresh handler start from an empty list. Its
    // starting state does not depend on earlier tests the way the singleton's would.
    QVERIFY(sim_set_buffer(m_standIn.sim(), uint16_t(id), {}, 0));
    VideoMenuEventHandler handler;
    // indexOfSignal expects the normalized signature, so the parameter type is appended to the
    // bare signal name.
    const int index = handler.metaObject()->indexOfSignal(signal + "(QStringList)");
    // The spy is attached after construction, so signals emitted while the constructor reads are
    // not counted.
    QSignalSpy spy(&handler, handler.metaObject()->method(index));
    OutputCapture capture(STDOUT_FILENO);
    QVERIFY(sim_set_buffer(m_standIn.sim(), uint16_t(id), bytesOf("vyr_intro.mp4:clip.mp4"), 0));
    handler.refresh(id);
    QVERIFY(sim_set_buffer(m_standIn.sim(), uint16_t(id), bytesOf(second), 0));
    handler.refresh(id);
    QCOMPARE(spy.count(), signalCount);
    // chopped(7) removes "Changed", so "playlistStartChanged" names the property playlistStart.
    // The last emitted list must equal the property's current value.
    QCOMPARE(spy.last().at(0).toStringList(), handler.property(signal.chopped(7)).toStringList());
    QCOMPARE(capture.text(), output);
}

void VideoHandlerTest::failedListEmptiesIt_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("line");
    QTest::newRow("start") << uint(SV_VIDEO_PLAYLIST_START) << QByteArray("playlistStart")
                           << "Failed to get start playlist string buffer\n";
    QTest::newRow("end") << uint(SV_VIDEO_PLAYLIST_END) << QByteArray("playlistEnd")
                         << "Failed to get end playlist string buffer\n";
    QTest::newRow("usb") << uint(SV_VIDEO_USB_FILE_LIST) << QByteArray("usbFileList")
                         << "Failed to get usb device file list buffer\n";
}

// A list that cannot be read is shown empty and signalled.
void VideoHandlerTest::failedListEmptiesIt()
{
    QFETCH(uint, id);
    QFETCH(QByteArray, property);
    QFETCH(QString, line);
    // The handler is built after two names are set, so it starts filled. That is what makes the
    // later emptying visible.
    QVERIFY(sim_set_buffer(m_standIn.sim(), uint16_t(id), bytesOf("a.mp4:b.mp4"), 0));
    VideoMenuEventHandler handler;
    QCOMPARE(handler.property(property).toStringList(), (QStringList{"a.mp4", "b.mp4"}));
    const int signal = handler.metaObject()->indexOfSignal(property + "Changed(QStringList)");
    QSignalSpy spy(&handler, handler.metaObject()->method(signal));
    // The next buffer read for this id fails. refresh therefore prints the line on stderr, clears
    // the list, and emits once with an empty list.
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_BUFFER, int(id)});
    OutputCapture capture(STDERR_FILENO);
    handler.refresh(id);
    QCOMPARE(capture.text(), line);
    QCOMPARE(handler.property(property).toStringList(), QStringList());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toStringList(), QStringList());
}

void VideoHandlerTest::scalars_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("start picture seconds") << uint(SV_VIDEO_PIC_SECONDS_START) << "7" << QByteArray("picSecondsStart")
                                           << QVariant(7u);
    // 4000000000 is above the signed 32-bit maximum but fits in uint, and the value is expected
    // back as that unsigned number.
    QTest::newRow("end picture seconds, whole range") << uint(SV_VIDEO_PIC_SECONDS_END) << "4000000000"
                                                      << QByteArray("picSecondsEnd") << QVariant(4000000000u);
    QTest::newRow("play on start") << uint(SV_VIDEO_PLAY_ON_START) << "1" << QByteArray("playOnStart") << QVariant(true);
    QTest::newRow("play on end") << uint(SV_VIDEO_PLAY_ON_END) << "1" << QByteArray("playOnEnd") << QVariant(true);
    QTest::newRow("video language") << uint(SV_VIDEO_LANGUAGE) << "1" << QByteArray("videoLang") << QVariant(1u);
    // SV_PILL_OUTDISPLAY_TYPE feeds the available property. 5 is the value DISPLAY_P58 reads as in
    // metaObjects.
    QTest::newRow("display kind") << uint(SV_PILL_OUTDISPLAY_TYPE) << "5" << QByteArray("available") << QVariant(5u);
}

// Read as they are and signalled on every read.
void VideoHandlerTest::scalars()
{
    QFETCH(uint, id);
    QFETCH(QString, text);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    VideoMenuEventHandler &handler = VideoMenuEventHandler::instance();
    // The property and its notify signal are looked up by name, so one test body covers every row.
    const QMetaProperty meta = handler.metaObject()->property(handler.metaObject()->indexOfProperty(property));
    QSignalSpy spy(&handler, meta.notifySignal());
    QVERIFY(sim_set_text(m_standIn.sim(), uint16_t(id), text.toStdString(), 0));
    handler.refresh(id);
    // Two reads of the same text must give two signals, because these values are emitted without a
    // change check.
    handler.refresh(id);
    QCOMPARE(meta.read(&handler), value);
    QCOMPARE(spy.count(), 2);
    // The QVariant comparison includes the type, so a uint property must match 7u, not 7.
    QCOMPARE(spy.at(1).at(0), value);
}

void VideoHandlerTest::mediaPaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url");
    // The built-in name resolves under the static directory, passed as the third argument of
    // mediaPath. Other names resolve under the user directory, the second argument.
    QTest::newRow("built-in") << "vyr_intro.mp4" << "/opt/media/vyr_intro.mp4" << "file:///opt/media/vyr_intro.mp4";
    QTest::newRow("user file") << "clip.mp4" << "/video/clip.mp4" << "file:///video/clip.mp4";
    // Only the lower-case prefix at the start of the name marks a built-in file. The same letters
    // inside the name, or in capitals, leave it under /video.
    QTest::newRow("prefix inside the name") << "myvyr.mp4" << "/video/myvyr.mp4" << "file:///video/myvyr.mp4";
    QTest::newRow("prefix in capitals") << "VYR.mp4" << "/video/VYR.mp4" << "file:///video/VYR.mp4";
    // The path keeps the characters raw. The URL encodes blank, # and ? as %20, %23 and %3F, so
    // they are not taken as a separator, a fragment or a query.
    QTest::newRow("blank, hash and question mark") << "a b#1?.mp4" << "/video/a b#1?.mp4"
                                                   << "file:///video/a%20b%231%3F.mp4";
    // Encoding the quote as %22 keeps it from closing the uri="..." quotes of a pipeline
    // description.
    QTest::newRow("quote stays inside the pipeline's quotes") << "a\"b.mp4" << "/video/a\"b.mp4"
                                                              << "file:///video/a%22b.mp4";
    // A literal percent sign becomes %25, so that decoding the URL gives back the same name.
    QTest::newRow("percent") << "100%.png" << "/video/100%.png" << "file:///video/100%25.png";
    QTest::newRow("umlaut") << QStringLiteral("Sonne ü.mp4") << QStringLiteral("/video/Sonne ü.mp4")
                            << "file:///video/Sonne%20%C3%BC.mp4";
    // Any name with a slash, the name "..", or an empty name gives an empty path. mediaUrl of that
    // empty path is empty as well.
    QTest::newRow("not a bare name") << "../etc/passwd" << "" << "";
    QTest::newRow("into a subdirectory") << "sub/clip.mp4" << "" << "";
    QTest::newRow("dot dot") << ".." << "" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void VideoHandlerTest::mediaPaths()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(QString, url);
    QCOMPARE(mediaPath(name, "/video", "/opt/media"), path);
    QCOMPARE(mediaUrl(mediaPath(name, "/video", "/opt/media")), url);
}

// User media resolve under "/video" until 234 is read, then under it.
void VideoHandlerTest::mediaUrlOfTheHandler()
{
    // Both prefixes are stored, but the error added next makes the constructor's read of the user
    // prefix fail.
    QVERIFY(sim_set_string(m_standIn.sim(), SV_VIDEO_PATH_PREFIX, "/media/usb", 0));
    QVERIFY(sim_set_string(m_standIn.sim(), SV_VIDEO_STATIC_PATH_PREFIX, "/opt/media", 0));
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_STRING, SV_VIDEO_PATH_PREFIX});
    // The handler is held outside the block so that it outlives the capture. Only its construction
    // is inside the capture's scope.
    std::unique_ptr<VideoPlaylistEventHandler> handler;
    {
        OutputCapture capture(STDERR_FILENO);
        handler = std::make_unique<VideoPlaylistEventHandler>();
        QCOMPARE(capture.text(), QStringLiteral("Failed to get video path prefix\n"));
    }
    // After the failed read, the user prefix is still "/video". The static prefix was read
    // normally, which is why vyr_intro.mp4 resolves under /opt/media.
    QCOMPARE(handler->pathPrefix(), QStringLiteral("/video"));
    QCOMPARE(handler->mediaUrl("clip.mp4"), QStringLiteral("file:///video/clip.mp4"));
    QCOMPARE(handler->mediaUrl("vyr_intro.mp4"), QStringLiteral("file:///opt/media/vyr_intro.mp4"));
    // The error covered only the read made during construction. This refresh succeeds, and user
    // media move to /media/usb.
    handler->refresh(SV_VIDEO_PATH_PREFIX);
    QCOMPARE(handler->mediaUrl("clip.mp4"), QStringLiteral("file:///media/usb/clip.mp4"));
}

void VideoHandlerTest::pipelineSources_data()
{
    QTest::addColumn<QString>("pipeline");
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QString>("parsed");
    QTest::addColumn<QString>("file");
    const QString fullscreen = BUILT_IN_FULLSCREEN;
    // Expected descriptions start with a blank, because the space after "gst-pipeline:" is part of
    // what follows the scheme.
    const QString parsedFullscreen =
        " urisourcebin uri=\"%1\" ! parsebin name=dmux dmux. ! queue ! vaapidecodebin ! queue ! videoconvert ! "
        "qtvideosink dmux. ! decodebin3 ! audioconvert ! pulsesink";
    // Each row fills the full-screen description with one URL, and expects the file the URL names
    // under /video.
    const auto row = [&](const char *tag, const QString &name, const QString &url) {
        QTest::newRow(tag) << fullscreen << QStringList{url} << parsedFullscreen.arg(url) << "/video/" + name;
    };
    row("blank", "a b.webm", "file:///video/a%20b.webm");
    row("quote", "a\"b.webm", "file:///video/a%22b.webm");
    row("hash", "a#1.webm", "file:///video/a%231.webm");
    row("percent", "100%.png", "file:///video/100%25.png");
    // ! and ' stay unencoded in the URL. Because they sit inside the quoted uri value, they must
    // come out as given.
    row("exclamation mark", "a!.webm", "file:///video/a!.webm");
    row("apostrophe", "it's.webm", "file:///video/it's.webm");
    row("umlaut", QStringLiteral("Sonne ü.webm"), "file:///video/Sonne%20%C3%BC.webm");
    // The tile description takes two arguments, a directory URL and a clip name, which are joined
    // inside one pair of quotes.
    QTest::newRow("tile: directory and clip") << QString(BUILT_IN_TILE)
                                              << QStringList{"file:///opt/Outerscreen/video/", "aqua.webm"}
                                              << " urisourcebin uri=\"file:///opt/Outerscreen/video/aqua.webm\" ! "
                                                 "parsebin ! queue ! vaapidecodebin ! queue ! videoconvert ! qtvideosink"
                                              << "/opt/Outerscreen/video/aqua.webm";
    // The arguments are filled in one pass. The "%2" inside the first URL (an encoded '+') is
    // therefore not replaced by "c.webm", and the file decodes to /v/a+c.webm.
    QTest::newRow("a URL holding %2 is not filled again")
        << "uri=\"%1%2\"" << QStringList{"file:///v/a%2b", "c.webm"} << " uri=\"file:///v/a%2bc.webm\""
        << "/v/a+c.webm";
    // A percent sign in the description itself, with nothing to fill, survives. The empty file
    // column skips the file check.
    QTest::newRow("the description's own percent sign") << "a %1 100%" << QStringList{"file:///x"}
                                                        << " a file:///x 100%" << "";
}

// What Qt's GStreamer back end does with a player's source before parsing it:
// the URL from the text, without its scheme, percent-decoded once. The URLs
// must come out as given, and name their files.
void VideoHandlerTest::pipelineSources()
{
    QFETCH(QString, pipeline);
    QFETCH(QStringList, urls);
    QFETCH(QString, parsed);
    QFETCH(QString, file);
    const QString source = VideoPlaylistEventHandler::instance().pipelineSource(pipeline, urls);
    // The source must start with the scheme followed by a blank. The test checks this before
    // parsing it as a URL.
    QVERIFY(source.startsWith("gst-pipeline: "));
    const QUrl url(source);
    QCOMPARE(url.scheme(), QStringLiteral("gst-pipeline"));
    // This decodes once. For the row URLs to come out unchanged, pipelineSource must encode the
    // whole description so that, for example, a%20b is still a%20b after this step.
    const QString description = QUrl::fromPercentEncoding(url.toString(QUrl::RemoveScheme).toLatin1());
    QCOMPARE(description, parsed);
    if (!file.isEmpty())
        QCOMPARE(QUrl(description.section('"', 1, 1)).toLocalFile(), file);
}

void VideoHandlerTest::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("picture");
    // Only a final .png or .jpg counts, in all lower or all upper case. .jpeg, mixed case such as
    // .Jpg, and an earlier .png before .mp4 do not. A bare ".png" counts.
    QTest::newRow(".png") << "/video/a.png" << true;
    QTest::newRow(".PNG") << "/video/a.PNG" << true;
    QTest::newRow(".jpg") << "/video/a.jpg" << true;
    QTest::newRow(".JPG") << "/video/a.JPG" << true;
    QTest::newRow(".jpeg") << "/video/a.jpeg" << false;
    QTest::newRow(".Jpg") << "/video/a.Jpg" << false;
    QTest::newRow(".mp4") << "/video/a.mp4" << false;
    QTest::newRow("picture name of a video") << "/video/a.png.mp4" << false;
    QTest::newRow("no dot") << "/video/png" << false;
    QTest::newRow("only the ending") << ".png" << true;
}

void VideoHandlerTest::pictures()
{
    QFETCH(QString, path);
    QFETCH(bool, picture);
    QCOMPARE(VideoPlaylistEventHandler::instance().isPicture(path), picture);
}

void VideoHandlerTest::pipelines_data()
{
    QTest::addColumn<QByteArray>("variable");
    // An empty setting is a set variable with no text. It must fall back to the default in the
    // same way as an unset one.
    QTest::addColumn<QByteArray>("setting");  // "-" leaves it unset
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("pipeline");
    QTest::newRow("tile, unset") << QByteArray("AUSSEN_GST_PIPELINE") << QByteArray("-") << QByteArray("gstPipeline")
                                 << BUILT_IN_TILE;
    QTest::newRow("tile, empty") << QByteArray("AUSSEN_GST_PIPELINE") << QByteArray("") << QByteArray("gstPipeline")
                                 << BUILT_IN_TILE;
    QTest::newRow("tile, set") << QByteArray("AUSSEN_GST_PIPELINE") << QByteArray("playbin uri=\"%1%2\"")
                               << QByteArray("gstPipeline") << "playbin uri=\"%1%2\"";
    QTest::newRow("full screen, unset") << QByteArray("AUSSEN_GST_FS_PIPELINE") << QByteArray("-")
                                        << QByteArray("gstFullscreenPipeline") << BUILT_IN_FULLSCREEN;
    QTest::newRow("full screen, empty") << QByteArray("AUSSEN_GST_FS_PIPELINE") << QByteArray("")
                                        << QByteArray("gstFullscreenPipeline") << BUILT_IN_FULLSCREEN;
    QTest::newRow("full screen, set") << QByteArray("AUSSEN_GST_FS_PIPELINE") << QByteArray("playbin uri=\"%1\"")
                                      << QByteArray("gstFullscreenPipeline") << "playbin uri=\"%1\"";
}

void VideoHandlerTest::pipelines()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, setting);
    QFETCH(QByteArray, property);
    QFETCH(QString, pipeline);
    if (setting == "-")
        qunsetenv(variable.constData());
    else
        qputenv(variable.constData(), setting);
    // The constructor takes the pipeline from the environment. Reading the property afterwards
    // does not consult the variable again, so the variable can be removed right away.
    VideoPlaylistEventHandler handler;
    // Unsetting immediately keeps this row's setting away from handlers constructed in later rows
    // and tests.
    qunsetenv(variable.constData());
    QCOMPARE(handler.property(property.constData()).toString(), pipeline);
}

// The first notification of 248 decides, not the read at construction.
void VideoHandlerTest::inactiveClearedAtConstruction()
{
    // The stored value is true before construction, yet the new handler reports false until its
    // first refresh of this id.
    QVERIFY(sim_set_bool(m_standIn.sim(), SV_USER_INACTIVE_VIDEO, true, 0));
    VideoPlaylistEventHandler handler;
    QCOMPARE(handler.inactive(), false);
    QSignalSpy spy(&handler, &VideoPlaylistEventHandler::inactiveChanged);
    // This refresh reads true and emits inactiveChanged exactly once.
    handler.refresh(SV_USER_INACTIVE_VIDEO);
    QCOMPARE(handler.inactive(), true);
    QCOMPARE(spy.count(), 1);
}

int main(int argc, char **argv)
{
    // The application configuration is selected before the application object and before any
    // handler exists. The handlers are first constructed inside the tests.
    Configuration::select(APPLICATION_AUSSEN);
    QGuiApplication app(argc, argv);
    VideoHandlerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "video_handler_test.moc"
