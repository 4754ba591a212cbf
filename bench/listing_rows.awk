# The rows of the roster listing from a roster file, for comparison with the program:
# each record's row, prefixed with its arena and ID numbers for sort, the first record of
# each arena and ID text kept. compare_listing.sh sorts and cuts the keys.
function word(line, n,    parts, count) {
    count = split(line, parts, /[ \t]+/)
    if (parts[1] == "") { n++ }
    return n <= count ? parts[n] : ""
}
function num(text) { return text + 0 }
BEGIN { state = 0 }
{
    sub(/\r$/, "")
    if (state == 0) {
        if ($0 ~ /2\.0|2\.1|2\.2|3\.0|3\.1|3\.2|3\.3/) next
        name = $0; state = 1; next
    }
    if (state == 1) { id = word($0, 1); arena = word($0, 2); size = word($0, 3); state = 2; next }
    if (state == 2) { state = 3; next }
    if (state == 3) { style = word($0, 1); handed = word($0, 2); state = 4; next }
    if (state == 4) { weapon = $0; state = 5; next }
    if (state == 5) { armor = $0; state = 6; next }
    if (state == 6) { state = 7; next }
    if (index($0, "***") == 0) next
    state = 0
    if ((arena, id) in seen) next
    seen[arena, id] = 1
    printf "%d\t%d\t %-16s %-4s %-6s %-7s%-7s %-7s %-10s %-10s\n", num(arena), num(id),
           substr(name, 1, 16), arena, id, style, size, handed, weapon, armor
}
