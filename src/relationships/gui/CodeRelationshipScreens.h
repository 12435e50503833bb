#pragma once

// Adds the budget-unit, application-link and programme screens to the
// screen registry (called by registerRelationshipScreens()).
void registerCodeRelationshipScreens();
