// The table row of a name list (the audio handler's playlists and USB files,
// the video playlists and USB files): the length, then at most
// AUDIO_LIST_MAX_BYTES of the buffer, split for the display without a name
// cut there. A failed read
// or an empty buffer empties the list and signals it whatever it held; a
// list read is stored and signalled by the rule of when.
#pragma once

#include <QStringList>
#include <cstdio>

#include "abstracteventhandler.h"
#include "audiolists.h"
#include "boundedbuffer.h"

// failure is the row's line (a failed length or buffer read); lengthFailure,
// if given, goes before it when the length read failed; announce, if given,
// goes to stdout when a read changes the list.
template <class H>
AbstractEventHandler::Row nameListRow(uint16_t id, QStringList H::*field, void (H::*notify)(QStringList),
                                      AbstractEventHandler::Emit when, const char *failure,
                                      const char *lengthFailure = nullptr, const char *announce = nullptr)
{
    using Base = AbstractEventHandler;
    const auto same = [](const QStringList &names) { return names; };
    const Base::Output<QStringList> list = Base::to<QStringList>(field, notify, same, when);
    const Base::Output<QStringList> emptied = Base::to<QStringList>(field, notify, same, Base::Emit::Always);
    Base::Row row;
    row.ids = {id};
    row.reads = {id};
    row.failure = failure;
    // No notifies: a failed read signals the emptied list.
    row.run = [=](Base &self, Base::Pass &pass) {
        QByteArray received;
        bool cut = false;
        const BufferRead result = readBoundedBuffer(id, AUDIO_LIST_MAX_BYTES, &received, &cut);
        if (result == BufferRead::LengthFailed && lengthFailure)
            fprintf(stderr, "%s\n", lengthFailure);
        const bool readable = result == BufferRead::Read || result == BufferRead::Empty;
        if (received.isEmpty()) {
            emptied.store(self, pass, QStringList());
            return readable;
        }
        const QStringList names = displayNameList(received, cut);
        if (announce) {
            // Compared where the list is stored, just before it is.
            const H *handler = static_cast<const H *>(&self);
            pass.stage([handler, field, names, announce]() -> std::function<void()> {
                if (handler->*field != names) {
                    printf("%s\n", announce);
                    fflush(stdout);
                }
                return nullptr;
            });
        }
        list.store(self, pass, names);
        return true;
    };
    return row;
}
