#pragma once

// Questions about the type of the logged-in user (app().session.user).
namespace sy_util {

bool IsUserOperator();  // type 1
bool IsUserCashier();   // type 2
bool IsUserService();   // type 3
bool IsUserWeigher();   // type 4
// Login exactly "admin", or logged in with the administrator password.
bool IsSuperUser();

}  // namespace sy_util
