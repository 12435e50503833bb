#pragma once

#include <QString>

// The usage-statistics settings, in the program's own settings file (the
// one that holds the database account):
//
//   [Analytics]
//   Enabled=S            N turns the client off: no hit is prepared or
//                        sent and ZOBE.INI is left alone
//   MeasurementId=...    the analytics property's measurement id
//   Endpoint=...         the collection address: https, or http only on
//                        this machine (127.0.0.0/8, ::1, localhost);
//                        another address turns the client off, and says so
//   UserId=...           the identity sent with each hit; the host suite's
//                        login fills it, and this module has none, so it is
//                        empty by default and then nothing is sent
//
// Defaults are the values the suite ships with.
struct AnalyticsSettings {
    bool enabled = true;
    QString measurementId;
    QString endpoint;
    QString userId;
    // Why the endpoint was refused (empty: it was taken).
    QString refused;

    static AnalyticsSettings load();

    // "G-" and the measurement id (an id that already carries the prefix
    // is kept as it is).
    QString propertyId() const;

    static QString defaultMeasurementId();
    static QString defaultEndpoint();
    // Why an endpoint is not taken, or empty when it is.
    static QString endpointRefusal(const QString& endpoint);
};
