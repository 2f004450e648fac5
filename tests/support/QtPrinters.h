#pragma once

// How GoogleTest prints Qt's strings in a failure: as their text, quoted and escaped as it prints a std::string,
// rather than as the bytes of the object. Found by argument-dependent lookup, since Qt's classes are in the global
// namespace; every file of the tests is compiled with this header included first.

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}
