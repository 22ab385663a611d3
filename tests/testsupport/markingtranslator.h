#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// A pseudo-translation: every line of every text comes back between « and ».
// A text without them never went through the translator.
class MarkingTranslator : public QTranslator
{
public:
    // The context of every text asked for, in order.
    mutable QStringList contexts;

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override;
    bool isEmpty() const override { return false; }
};
