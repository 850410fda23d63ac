#include "ClassStatusText.h"

#include <QLocale>

QString ClassStatusText::of(const ClassFile::Joined &joined) {
    //: %1 the class, %2 the server's address and port.
    QString text =
        tr("Class %1 on %2.")
            .arg(joined.className, QStringLiteral("%1:%2").arg(joined.host).arg(joined.port));
    text += QLatin1Char(' ');
    if (joined.lastReceived.isValid()) {
        //: %1 a date and time.
        text +=
            tr("It last received answers on %1.")
                .arg(QLocale().toString(joined.lastReceived.toLocalTime(), QLocale::ShortFormat));
    } else {
        text += tr("It has not received answers from this computer yet.");
    }
    if (joined.failure != ClassFile::Failure::None) {
        text += QLatin1Char(' ');
        //: %1 the reason, such as "the server cannot be reached".
        text += tr("Not now: %1.").arg(ClassFile::failureText(joined.failure));
    }
    return text;
}
