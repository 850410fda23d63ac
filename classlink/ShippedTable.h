#pragma once

#include "ClassFile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>

// One journal table as the shipper sends it: the same name in the local journal and
// on the server, the local columns read after the row's id, the server's columns they
// fill after (computer, local_child, local_id), and its mark in the class file. A
// local time column (started_at, at) fills two on the server: the instant and its UTC
// offset in seconds.
struct ShippedTable {
    QString name;
    QStringList localColumns;
    int timeColumn = 0; // the index in localColumns of the local time
    QStringList serverColumns;
    std::int64_t ClassFile::Marks::*mark = nullptr;

    // The four, in the order they are read and sent: sessions first, answers last.
    static const std::array<ShippedTable, 4> &all();
    static constexpr std::size_t answers = 3; // the index of the answers in all()
};
