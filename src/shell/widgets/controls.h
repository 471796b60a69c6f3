#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>

namespace pel {

// Fixed-layout control builders shared by the window views.

template <class L = QLabel>
L* makeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new L(parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align);
    // Captions come from the models and the catalogues; none of them is markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

inline QPushButton* makeButton(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setFont(font);
    b->setAutoDefault(false);
    return b;
}

} // namespace pel
