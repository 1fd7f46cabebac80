int main(int ArgC, char** ArgV)
{
	return 0;
}
