#pragma once

class QLabel;
class QString;
class QWidget;

// The navy bold title at the top of the progress window and of the windows beside it.
namespace TitleLabel {

QLabel *make(const QString &text, QWidget *parent);

} // namespace TitleLabel
