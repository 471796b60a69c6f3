#pragma once

#include <QLabel>

namespace pel {

// A label that answers a click, as the windows' price and spell labels do.
// The click counts on release inside the label, like a button's. It takes the
// keyboard focus like a button, shows it with a dotted frame, and Space or
// Enter presses it, so what it buys can be bought without a mouse.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr) : QLabel(parent) { setFocusPolicy(Qt::StrongFocus); }
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace pel
