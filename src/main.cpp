// Placeholder entry point until the world and its frame loop land.
int main()
{
    return 0;
}
