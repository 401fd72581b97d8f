#pragma once

#include <any>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace framework::sdk::bundle {

// The parameters of an analytics event: any value by name, as the game's analytics contract
// hands them over.
using EventParameters = std::map<std::string, std::any>;

// A parameter value as text for log lines: strings as they are, booleans as True or False,
// numbers in their shortest form; other kinds by their kind's name in brackets.
std::string ParameterText(const std::any& value);

// The same value for a JSON record: strings, booleans and numbers as themselves, other kinds as
// their text.
nlohmann::ordered_json ParameterJson(const std::any& value);

}  // namespace framework::sdk::bundle
