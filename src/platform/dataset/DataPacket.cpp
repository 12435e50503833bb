#include "platform/dataset/ClientDataSet.h"

void ClientDataSet::loadFromFile(const QString&) { throw DataSetError(QStringLiteral("not built")); }
void ClientDataSet::loadFromXml(const QByteArray&) { throw DataSetError(QStringLiteral("not built")); }
void ClientDataSet::appendDataPacket(const QByteArray&) { throw DataSetError(QStringLiteral("not built")); }
void ClientDataSet::saveToFile(const QString&) const { throw DataSetError(QStringLiteral("not built")); }
QByteArray ClientDataSet::toXml(bool) const { return {}; }
