/*
 * Backs the outer display's playlist and feature tiles with a single instance. The constructor
 * binds four state values to members and signals through a table, reads them once, then fixes the
 * two pipeline descriptions. Later refreshes go through the same table. The invokable helpers pass
 * the current prefixes to free functions of the same names.
 */
#include "videoplaylisteventhandler.h"

#include "videomedia.h"

namespace {

// pipelineSource fills %1 and %2 with encoded URLs. This pipeline decodes video only, while the
// full-screen one splits the parsed stream into a video and an audio branch.
const char *const TILE_PIPELINE =
    "urisourcebin uri=\"%1%2\" ! parsebin ! queue ! vaapidecodebin ! queue ! videoconvert ! qtvideosink";
const char *const FULLSCREEN_PIPELINE =
    "urisourcebin uri=\"%1\" ! parsebin name=dmux dmux. ! queue ! vaapidecodebin ! queue ! videoconvert ! "
    "qtvideosink dmux. ! decodebin3 ! audioconvert ! pulsesink";

}  // namespace

VideoPlaylistEventHandler &VideoPlaylistEventHandler::instance()
{
    // Created on first call and never deleted, so no destruction order at exit touches it.
    static auto *handler = new VideoPlaylistEventHandler;
    return *handler;
}

VideoPlaylistEventHandler::VideoPlaylistEventHandler() : AbstractEventHandler(QStringLiteral("videoPlaylistHandler"))
{
    using H = VideoPlaylistEventHandler;
    // Set before refresh(0), so the prefix has a value before the first read.
    m_pathPrefix = QStringLiteral("/video");
    setTable({
        value(SV_USER_INACTIVE_VIDEO, &H::m_inactive, &H::inactiveChanged, "Failed to get user state"),
        value(SV_VIDEO_PLAYING, &H::m_videoPlaying, &H::videoPlayingChanged, "Failed to get video playing"),
        value(SV_VIDEO_PATH_PREFIX, &H::m_pathPrefix, &H::pathPrefixChanged, "Failed to get video path prefix"),
        value(SV_VIDEO_STATIC_PATH_PREFIX, &H::m_staticPathPrefix, &H::staticPathPrefixChanged,
              "Failed to get static video path prefix"),
    });
    refresh(0);
    // The first notification of 248 decides, whatever was read now.
    m_inactive = false;
    m_gstPipeline = pipelineDescription("AUSSEN_GST_PIPELINE", TILE_PIPELINE);
    m_gstFullscreenPipeline = pipelineDescription("AUSSEN_GST_FS_PIPELINE", FULLSCREEN_PIPELINE);
}

void VideoPlaylistEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

bool VideoPlaylistEventHandler::isPicture(const QString &filepath) const
{
    return isPicturePath(filepath);
}

QString VideoPlaylistEventHandler::mediaUrl(const QString &name) const
{
    // Resolves against the prefixes held now, so a later prefix notification changes the URL for
    // the same name.
    return ::mediaUrl(mediaPath(name, m_pathPrefix, m_staticPathPrefix));
}

QString VideoPlaylistEventHandler::pipelineSource(const QString &pipeline, const QStringList &urls) const
{
    return ::pipelineSource(pipeline, urls);
}

void VideoPlaylistEventHandler::setVideoPlaying(bool value)
{
    // Only writes the state value; m_videoPlaying is not set here.
    write(SV_VIDEO_PLAYING, value, QT_TRANSLATE_NOOP("VideoPlaylistEventHandler", "Failed to set video playing state"));
}
