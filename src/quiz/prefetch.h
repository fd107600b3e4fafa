#pragma once

#include <QStringView>

// Hints that memory will be read soon. At a million pairs a random pair and its texts sit in main
// memory, hundreds of nanoseconds away; fetching them ahead lets the loads overlap each other and
// the work in between instead of following one another.

inline void Prefetch(const void *address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    Q_UNUSED(address);
#endif
}

// Both ends of an object, which may straddle two cache lines.
template<typename T> void PrefetchObject(const T &object)
{
    Prefetch(&object);
    Prefetch(reinterpret_cast<const char *>(&object + 1) - 1);
}

// The start and the end of a text; most texts are short enough for that to be all of it.
inline void PrefetchText(QStringView text)
{
    if (text.isEmpty())
        return;
    Prefetch(text.data());
    Prefetch(text.data() + text.size() - 1);
}
