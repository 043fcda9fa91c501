/*
 * Each bridge runs one of the program's own scripts by its number, passing the caller's parameters
 * through unchanged.
 */
#include "shell/ScriptBridges.h"

#include "framework/System.h"

void ActiverApp(const std::vector<ScriptParameter>& parameters) {
    RunScript(168, parameters);
}
void coller(const std::vector<ScriptParameter>& parameters) {
    RunScript(169, parameters);
}
void MasquerQuillobanks(const std::vector<ScriptParameter>& parameters) {
    RunScript(170, parameters);
}
