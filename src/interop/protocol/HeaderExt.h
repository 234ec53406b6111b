#pragma once

/// The names of headers and query keys on which the game and the backend agree.
namespace Ostrevan::HeaderExt {

/// The version of the model. It travels under this name in both directions.
inline constexpr const char* E_TAG = "ETag";
/// A request has `BEARER_PREFIX` before the token; the answer to a sign-in has the bare token.
inline constexpr const char* BEARER_TOKEN = "Authorization";
inline constexpr const char* BEARER_PREFIX = "Bearer ";
/// The backend's clock, as a JSON date with its quotes.
inline constexpr const char* DATE = "Date";
/// The JSON of the `AesParameters` with which event lines are encrypted from now on.
inline constexpr const char* GAME_EVENTS_AES = "GameEventsAes";

// The query of a sign-in.
inline constexpr const char* FIREBASE_TOKEN = "FirebaseToken";
inline constexpr const char* ANON_ID = "AnonId";

}  // namespace Ostrevan::HeaderExt
