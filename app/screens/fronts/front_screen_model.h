#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The front page: the sections the server lists in `sort`, each with the data it draws.
// It sends no request; everything comes from the start-up data.
class FrontScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(double sliderHeight READ sliderHeight CONSTANT)

public:
    explicit FrontScreenModel(QObject *parent = nullptr);

    // Each entry: {kind, key, data}; kind is one of the names of sectionKindName().
    [[nodiscard]] const QVariantList &sections() const { return m_sections; }
    // `heightSlider` as a number; 0 when the server sent none (the view then picks one).
    [[nodiscard]] double sliderHeight() const { return m_sliderHeight; }

private:
    QVariantList m_sections;
    double m_sliderHeight = 0;
};
