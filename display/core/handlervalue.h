// Declares a handler value in the class body: its property, getter, member
// and notify signal in one line. moc expands these macros, so the property
// and the signal take the place of the line in the meta-object. Where a
// handler's signal order differs from its property order, declare the value
// with CABIN_PROPERTY(_RW) where the property goes and its CABIN_NOTIFY where
// the signal goes.
//
//   CABIN_VALUE(bool, tanning, tanningChanged)          read-only
//   CABIN_VALUE_RW(uint, intensity, setIntensity, intensityChanged)
//
// The member is m_<name>, initialised to Type{} unless the constructor says
// otherwise; the setter of an _RW value is declared here and written in the
// handler's source (one write() call).
#pragma once

#define CABIN_PROPERTY(Type, name, notify)                \
    Q_PROPERTY(Type name READ name NOTIFY notify)         \
public:                                                   \
    Type name() const { return loaded(m_##name); }        \
                                                          \
private:                                                  \
    Type m_##name{};

#define CABIN_PROPERTY_RW(Type, name, setter, notify)                 \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY notify)        \
public:                                                               \
    Type name() const { return loaded(m_##name); }                    \
    void setter(Type value);                                          \
                                                                      \
private:                                                              \
    Type m_##name{};

#define CABIN_NOTIFY(Type, notify, argument) \
public:                                      \
    Q_SIGNAL void notify(Type argument);     \
                                             \
private:

#define CABIN_VALUE(Type, name, notify)   \
    CABIN_PROPERTY(Type, name, notify)    \
    CABIN_NOTIFY(Type, notify, name)

#define CABIN_VALUE_RW(Type, name, setter, notify)  \
    CABIN_PROPERTY_RW(Type, name, setter, notify)   \
    CABIN_NOTIFY(Type, notify, name)
