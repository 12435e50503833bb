#pragma once

#include <QString>

// The court-code columns of appropriations and revenues that the main
// window's first showing moves. The tables come from a later schema script
// than this module's, so the columns are added here when missing.
inline QString courtCodeColumnsScript()
{
    return QStringLiteral(
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS\n"
        "BEGIN\n"
        "  IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'DESDIS' AND RDB$FIELD_NAME = 'COD_TCE')) THEN\n"
        "    EXECUTE STATEMENT 'ALTER TABLE DESDIS ADD COD_TCE VARCHAR(18)';\n"
        "  IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'DESDIS' AND RDB$FIELD_NAME = 'BALCO_TCE')) THEN\n"
        "    EXECUTE STATEMENT 'ALTER TABLE DESDIS ADD BALCO_TCE VARCHAR(18)';\n"
        "  IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'RECDIS' AND RDB$FIELD_NAME = 'COD_TCE')) THEN\n"
        "    EXECUTE STATEMENT 'ALTER TABLE RECDIS ADD COD_TCE VARCHAR(20)';\n"
        "  IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'RECDIS' AND RDB$FIELD_NAME = 'BALCO_TCE')) THEN\n"
        "    EXECUTE STATEMENT 'ALTER TABLE RECDIS ADD BALCO_TCE VARCHAR(20)';\n"
        "END^\n"
        "SET TERM ; ^\n");
}
