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
/// The name of the list of events that a request sends: the device's part, a dot, and the list's own number. The same
/// list sent again, with the lines that came since after it, comes under the same name.
inline constexpr const char* GAME_EVENTS_LIST = "GameEventsList";
/// In a request that names its list: how many of the list's first lines the device had put in earlier requests under
/// that name, in decimal. A backend skips no more of them as sent again: a copy of the data folder put back by hand
/// sends its list under the name that the device has since sent more under.
inline constexpr const char* GAME_EVENTS_SENT_BEFORE = "GameEventsSentBefore";
/// In a request that names its list: the sending's number, a dot, and a random key of this request alone. The number
/// rises with each request of the device, whatever its list, so a backend takes no request twice, nor one that the
/// network held back after a later one came. In an answer that refuses a sending as older than the highest that the
/// backend took from the device's part, with 409, that number alone, in decimal: the device goes on from it.
inline constexpr const char* GAME_EVENTS_SENDING = "GameEventsSending";
/// In a request that names its sending: the device's sending before this one, as it named itself, whose request raised
/// the count in `GAME_EVENTS_SENT_BEFORE`, and, in `GAME_EVENTS_PREVIOUS_SENT_BEFORE`, what that request gave there.
/// A backend that refused that sending, or never took it, skips no more than the count before it, as the lines that it
/// raised the count by never reached it: the device may never have heard of the refusal, or the request may never have
/// gone. None where no request has raised the count since a refusal put it back.
inline constexpr const char* GAME_EVENTS_PREVIOUS_SENDING = "GameEventsPreviousSending";
inline constexpr const char* GAME_EVENTS_PREVIOUS_SENT_BEFORE = "GameEventsPreviousSentBefore";
/// In an answer to a request that names its list: a JSON object, whose "list" and "sending" are those of the request
/// that it answers, whose "lines" are how many lines of the body the backend has applied, from the first, counting
/// those of an earlier sending, and whose "skipped" are the numbers, from 1, of those among them that it could not
/// read, an earlier sending's included.
inline constexpr const char* GAME_EVENTS_APPLIED = "GameEventsApplied";

// The query of a sign-in.
inline constexpr const char* FIREBASE_TOKEN = "FirebaseToken";
inline constexpr const char* ANON_ID = "AnonId";

}  // namespace Ostrevan::HeaderExt
