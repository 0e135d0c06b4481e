// Keeps the curl backend library non-empty before its first source lands.
