#pragma once

#include "ClassConnectInfo.h"

#include <optional>

#include <QString>

// What a child's computer needs to join a class, but the password, as one line that the
// administrator's tool prints and the join dialog reads:
//   abacuro-class://HOST:PORT/DATABASE?class=CLASS&login=LOGIN
// every part percent-encoded (RFC 3986), an IPv6 address in brackets, PORT optional
// (5432). Parts it does not know are ignored, so that a later code still reads.
class JoinCode {
public:
    static constexpr int defaultPort = 5432;

    QString host;
    int port = defaultPort;
    QString database;
    QString className;
    QString login;

    QString text() const;
    // The code in text (spaces around it ignored); nullopt, with the reason in *problem,
    // when it is none.
    static std::optional<JoinCode> parse(const QString &text, QString *problem);
    // The connection it names, as the login (its password comes from libpq's password
    // file or a service); TLS as ClassConnectInfo requires it.
    ClassConnectInfo connectInfo() const;
};
